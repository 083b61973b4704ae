'use strict';
// Comments of the Expression class (see index.js for the form).
const same = (other) => `The same native function as \`${other}\`, under another name.`;
const V = '@param variable the variable';
const unevaluated = (call) => `where its rules do not apply, the unevaluated call \`${call}\``;
const solverTags = `${V} to solve for
@returns the result; \`solutionCount()\` is 0 both for no solution and for none found`;
const withSteps = `${V} to solve for
@returns [the result, the explanation]`;
const predicate = (what) => `@returns true when ${what}`;
const matrixOp = (what) => `${what}; for operands that are not matrices of fitting dimensions, the call
\`undefined()\`.`;
const F = (n) => `@throws GenericFailure when the writer stops: "RecursionLimitExceeded { depth: 1001, limit: 1000
}" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text${n || ''}`;

module.exports = {
  Expression: `An immutable mathematical expression: numbers (exact integers and rationals of any size,
Floats), symbols, constants, sums, products, powers, function calls, matrices, relations, sets, intervals and
calculus nodes. Every member leaves the expression as it is and returns new objects; parts are shared, so
copies are cheap. Print with \`format()\` (LaTeX) or \`formatAs\`, not \`toString\`.`,

  // ---- Construction
  'Expression.integer': `The exact integer of this whole number.
@param value a whole number from −2^63 to 2^63 − 1
@returns the integer
@throws InvalidArg for a fraction, NaN, an infinity or a number beyond 64 bits`,
  'Expression.rational': `The exact fraction numerator/denominator, reduced, with a positive denominator
(6/4 is 3/2; 4/2 stays a rational 2/1, which \`equals\` does not find equal to the integer 2).
@param numerator a whole number
@param denominator a whole number other than 0
@returns the rational
@throws GenericFailure "DivisionByZero" for a zero denominator
@throws InvalidArg for a number that is not whole or beyond 64 bits`,
  'Expression.float': `The Float of this number; a Float below 1e-10 in size counts as zero in sums and
products.
@param value the number, NaN and the infinities included
@returns the Float`,
  'Expression.complex': `The complex number real + imag·i as one node, its parts as given.
@param real the real part
@param imag the imaginary part
@returns the complex node`,
  'Expression.fromPolar': `${same('fromPolarForm')} The complex number magnitude·(cos angle + i·sin angle), in
canonical form.
@param magnitude the modulus
@param angle the argument, in radians
@returns the complex number`,
  'Expression.fromPolarForm': `${same('fromPolar')} The complex number of this modulus and argument.
@param magnitude the modulus
@param angle the argument, in radians
@returns the complex number`,
  'Expression.constant': `The constant of this record (π, e, i, γ, φ, ∞, −∞ or undefined) as an expression.
@param constant the constant
@returns the constant's node`,
  'Expression.pi': `The constant π, kept exact (its value appears only under numeric evaluation).
@returns π`,
  'Expression.e': `The constant e, the base of the natural logarithm, kept exact.
@returns e`,
  'Expression.i': `The imaginary unit, the constant whose square simplifies to −1; \`complex\` builds a + b·i
from its parts.
@returns i`,
  'Expression.goldenRatio': `The constant φ = (1 + √5)/2, kept exact.
@returns φ`,
  'Expression.eulerGamma': `The Euler–Mascheroni constant γ ≈ 0.5772, kept exact.
@returns γ`,
  'Expression.infinity': `The constant +∞, as limits and integral bounds use it.
@returns ∞`,
  'Expression.negativeInfinity': `The constant −∞, as limits and integral bounds use it.
@returns −∞`,
  'Expression.undefined': `The constant undefined, which operations give for a result that does not exist
(a division by zero in \`div\`, a matrix operation on unfitting operands).
@returns undefined`,
  'Expression.add': `The canonical sum of the terms: like terms merged, numbers added exactly, terms in
canonical order. Build a long sum from one list in one call rather than term by term.
@param terms the terms; an empty list gives 0
@returns the sum`,
  'Expression.mul': `The canonical product of the factors: numbers multiplied exactly, equal bases merged into
powers, factors in canonical order (noncommuting symbols keep theirs).
@param factors the factors; an empty list gives 1
@returns the product`,
  'Expression.div': `The quotient a/b as the product a·b^−1, in canonical form; a zero divisor gives a
product with \`undefined\` rather than an error (\`divChecked\` refuses it).
@param a the dividend
@param b the divisor
@returns the quotient`,
  'Expression.divChecked': `The quotient a/b as \`div\` gives it, after testing the divisor: a divisor that is
zero (0, or a Float below 1e-10 in size) is refused; a symbol is never zero.
@param a the dividend
@param b the divisor
@returns the quotient
@throws GenericFailure "DivisionByZero" for a zero divisor`,
  'Expression.pow': `The canonical power base^exponent: exact numbers raised exactly up to 1,000,000 bits of
result, a power of a power merged where that is sound.
@param base the base
@param exponent the exponent
@returns the power`,
  'Expression.sqrt': `The call sqrt(x), as a node: nothing is evaluated (\`Expression.sqrt(4)\` stays √4 until
\`simplify\` or \`evaluate\`).
@param x the argument
@returns the call`,
  'Expression.ln': `The call ln(x), as a node: nothing is evaluated (ln(1) stays until \`simplify\`).
@param x the argument
@returns the call`,
  'Expression.factorial': `The call x!, as a node: nothing is evaluated.
@param x the argument
@returns the call`,
  'Expression.function': `The call of the named function on these arguments, as a node; any name is taken,
known or not.
@param name the function's name
@param args the arguments, in order
@returns the call`,
  'Expression.equation': `The equation left = right, as a relation node.
@param left the left side
@param right the right side
@returns the equation`,
  'Expression.relation': `The relation left ~ right of this kind (=, ≠, <, ≤, >, ≥), as a node.
@param left the left side
@param right the right side
@param kind the kind of relation
@returns the relation`,
  'Expression.set': `The set of these elements, as a node; elements are kept as given, repeats included.
@param elements the elements
@returns the set`,
  'Expression.interval': `The interval from start to end with its ends open or closed: [0, 1) for
(0, 1, true, false).
@param start the left end
@param end the right end
@param startInclusive whether start belongs to the interval
@param endInclusive whether end belongs to the interval
@returns the interval`,
  'Expression.integral': `The unevaluated integral ∫ integrand d variable, as a node (\`integrate\` computes).
@param integrand the integrand
${V} of integration
@returns the integral node`,
  'Expression.definiteIntegral': `The unevaluated integral of integrand from lower to upper, as a node
(\`definiteIntegrate\` computes).
@param integrand the integrand
${V} of integration
@param lower the lower bound
@param upper the upper bound
@returns the integral node`,
  'Expression.sum': `The unevaluated sum of expression for variable from start to end, as a node
(\`finiteSum\` computes).
@param expression the summand
${V} of summation
@param start the first value
@param end the last value
@returns the sum node`,
  'Expression.product': `The unevaluated product of expression for variable from start to end, as a node.
@param expression the factor
${V} of the product
@param start the first value
@param end the last value
@returns the product node`,
  'Expression.derivativeWithExpressionVariableOrder': `The unevaluated derivative node d^order/d variable^order
of expression (\`derivative\` computes).
@param expression the expression differentiated
${V}
@param order the order, 0 to 1,000
@returns the derivative node
@throws InvalidArg for an order outside 0 to 1,000`,
  'Expression.limitWithExpressionVariablePoint': `The unevaluated limit node of expression as variable tends to
point (\`limit\` computes).
@param expression the expression
${V}
@param point the point approached
@returns the limit node`,
  'Expression.commutator': `The commutator a·b − b·a in canonical form: 0 when a and b commute (scalars),
kept for noncommuting symbols.
@param a the first operand
@param b the second operand
@returns [a, b]`,
  'Expression.anticommutator': `The anticommutator a·b + b·a in canonical form: 2·a·b when a and b commute.
@param a the first operand
@param b the second operand
@returns {a, b}`,
  'Expression.simplifyComplex': `The complex number z brought to the form a + b·i where its parts are known.
@param z the expression
@returns the simplified complex number`,
  'Expression.identityMatrix': `The size × size identity matrix, as a matrix expression.
@param size 0 to 2^24
@returns the matrix expression
@throws InvalidArg for a size outside 0 to 2^24`,
  'Expression.zeroMatrix': `The rows × cols matrix of zeros, as a matrix expression.
@param rows 0 to 2^24
@param cols 0 to 2^24
@returns the matrix expression
@throws InvalidArg for a size outside 0 to 2^24`,
  'Expression.scalarMatrix': `The size × size matrix with value on its diagonal, as a matrix expression.
@param size 0 to 2^24
@param value the diagonal element
@returns the matrix expression
@throws InvalidArg for a size outside 0 to 2^24`,
  'Expression.diagonalMatrix': `The diagonal matrix of these elements, as a matrix expression.
@param elements the diagonal, top left first
@returns the matrix expression`,

  // ---- Queries
  'Expression#equals': `Whether the two expressions are structurally equal: the same tree after the canonical
forms their constructors made (x + 1 equals 1 + x; the integer 2 differs from the Float 2.0 and from the
rational 2/1).
@param other the expression compared with
@returns true for the same tree`,
  'Expression#cloneValue': `A new Expression object holding the same expression, which shares its parts.
@returns the copy`,
  'Expression#classify': `The class of the expression as a record: number, symbol, sum, product, power,
function and the other node kinds.
@returns the record of its class`,
  'Expression#commutativity': `Whether the expression's factors may be reordered: false when it holds a matrix,
operator or quaternion symbol.
@returns the commutativity record`,
  'Expression#asPow': `Base and exponent of a power; null for any other expression (x + 1, a symbol).
@returns [base, exponent], or null`,
  'Expression#asSymbol': `The symbol of a symbol expression; null for any other expression.
@returns the symbol, or null`,
  'Expression#findVariables': `The symbols the expression holds, each once.
@returns the symbols`,
  'Expression#polynomialVariables': `The symbols the expression holds, as the polynomial routines read them.
@returns the symbols`,
  'Expression#containsVariable': `Whether the variable occurs anywhere in the expression.
@param variable the symbol looked for
${predicate('the symbol occurs')}`,
  'Expression#countVariableOccurrences': `How many leaves of the tree are the variable: x·x + sin(x) counts 2, as
x·x is the power x².
@param variable the symbol counted
@returns the number of occurrences`,
  'Expression#isSimpleVariable': `${same('isSymbolMatching')} Whether the expression is exactly this symbol.
@param symbol the symbol compared with
${predicate('the expression is that symbol')}`,
  'Expression#isSymbolMatching': `${same('isSimpleVariable')} Whether the expression is exactly this symbol.
@param symbol the symbol compared with
${predicate('the expression is that symbol')}`,
  'Expression#flattenAddTerms': `The terms of a sum, in canonical order; any other expression is its own one
term.
@returns the terms`,
  'Expression#separateConstants': `The expression split into the part free of symbols and the rest:
[constant, rest].
@returns [constant part, variable part]`,
  'Expression#extractRationalParts': `Numerator and denominator of the expression as debug texts, with the
expression itself.
@returns [numerator text, denominator text, the expression]`,
  'Expression#getFunctionIntelligence': `The property record of the function the expression calls (domain,
derivative, special values); null for an expression that is no call of a known function.
@returns the properties, or null`,
  'Expression#isConstant': `Whether the expression holds no symbol (numbers and constants only).
${predicate('no symbol occurs')}`,
  'Expression#isFunction': `Whether the top node is a call such as sin(x) or f(x, y); sums and powers of calls
are not.
${predicate('the top node is a call')}`,
  'Expression#isMatrix': `Whether the top node holds a matrix (from the matrix factories or \`Matrix\`
results); a matrix symbol is a symbol, not a matrix.
${predicate('the top node is a matrix')}`,
  'Expression#isReal': `Whether the expression is known to be real: numbers, and symbols, which count as real.
${predicate('the value is real')}`,
  'Expression#isImaginary': `Whether the expression is a complex node with a nonzero imaginary part.
${predicate('it is a complex number with an imaginary part')}`,
  'Expression#isPureImaginary': `Whether the expression is a complex node with real part zero and imaginary part
not zero.
${predicate('it is b·i for a nonzero b')}`,
  'Expression#isPolynomial': `Whether the expression is a polynomial in its symbols: sums and products of
symbols to whole non-negative powers (sin(x) and x^(1/2) are not).
${predicate('it is a polynomial')}`,
  'Expression#isIntpolyCompatible': `Whether the expression can be read as a polynomial with integer
coefficients, the fast path of the polynomial routines.
${predicate('the integer polynomial form applies')}`,
  'Expression#isValidExpression': `Whether the expression is within the addon's structural bounds (depth, matrix
sizes).
${predicate('it is valid')}`,
  'Expression#isNegativeNumber': `Whether the expression is a number below zero (a symbol is no number).
${predicate('it is a negative number')}`,
  'Expression#isPositiveNumber': `Whether the expression is a number above zero (a symbol is no number).
${predicate('it is a positive number')}`,
  'Expression#isOne': `Whether the expression is the number one (the integer 1, or 1.0).
${predicate('it is one')}`,
  'Expression#isOneFast': `Whether the expression is the number one, tested on the top node only.
${predicate('it is one')}`,
  'Expression#isZero': `Whether the expression is zero: the number 0, a Float below 1e-10 in size, or an
expression the zero tests prove zero (sin²x + cos²x − 1).
${predicate('it is zero')}`,
  'Expression#isZeroFast': `Whether the expression is zero by the fast structural tests (x − x), without
simplifying.
${predicate('it is zero')}`,
  'Expression#isAlgebraicZero': `Whether the expression simplifies to zero through the algebraic and
trigonometric identities.
${predicate('it is zero')}`,
  'Expression#detectZeroPatterns': `Whether the expression matches one of the known zero patterns (cancelling
pairs of terms, up to 256 terms and 4,096 sums).
${predicate('a pattern shows it is zero')}`,
  'Expression#detectAdvancedZeroPatterns': `Whether the expression matches one of the known zero patterns,
including the trigonometric identities.
${predicate('a pattern shows it is zero')}`,
  'Expression#simplifyToZero': `0 when the zero tests prove the expression zero; null otherwise (which does not
prove it nonzero).
@returns 0, or null`,
  'Expression#isDifferentiable': `Whether the expression is differentiable in the variable everywhere: false when
it holds a call with a point of non-differentiability, such as abs.
@param variable the variable
${predicate('it is differentiable')}`,
  'Expression#degree': `The degree of the expression as a polynomial in the variable; null when it is no
polynomial in it (sin(x)). The free function \`degree\` differs.
@param variable the variable
@returns the degree, or null`,
  'Expression#polynomialDegree': `The degree in the variable; null when the expression is no polynomial in it,
where the free function \`polynomialDegree\` gives 0 for sin(x).
@param variable the variable
@returns the degree, or null`,
  'Expression#totalDegree': `The highest sum of exponents over the terms (x²·y + y has 3; 1/x has −1); 0 for an
expression without powers of symbols (sin(x), a matrix), null where it cannot be read.
@returns the total degree, or null`,
  'Expression#leadingCoefficient': `The coefficient of the highest power of the variable; an expression that is
no polynomial in it counts as its own coefficient of degree 0 (sin(x) gives 1).
@param variable the variable
@returns the coefficient`,
  'Expression#polynomialLeadingCoefficient': `The coefficient of the highest power of the variable; an
expression that is no polynomial in it is returned as it is.
@param variable the variable
@returns the coefficient`,
  'Expression#content': `The content: the greatest common divisor of the number coefficients of the terms (6x + 4
has 2). A number inside a power's base is no coefficient.
@returns the content`,
  'Expression#polynomialContent': `The content of the polynomial: the gcd of its number coefficients.
@returns the content`,
  'Expression#primitivePart': `The expression divided by its content: 6x + 4 gives 3x + 2.
@returns the primitive part`,
  'Expression#polynomialPrimitivePart': `The polynomial divided by the gcd of its number coefficients: 6x + 4
gives 3x + 2.
@returns the primitive part`,

  // ---- Simplification and rewriting
  'Expression#simplify': `The expression simplified: canonical sums, products and powers, function values at
special points, identities of the function registry.
@returns the simplified expression`,
  'Expression#advancedSimplify': `The expression simplified with the trigonometric, logarithmic and rational rules
as well (sin²x + cos²x is 1).
@returns the simplified expression`,
  'Expression#simplifyTrigonometric': `The expression with the trigonometric identities applied.
@returns the rewritten expression`,
  'Expression#simplifyLogarithms': `The expression with the logarithm rules applied where they are sound for the
values involved; ln(x) + ln(y) stays for symbols of unknown sign.
@returns the rewritten expression`,
  'Expression#simplifyRational': `The rational expression over a common denominator, common factors cancelled
where found.
@returns the rewritten expression`,
  'Expression#simplifyFactorial': `The expression with factorial identities applied, such as (n + 1)!/n!.
@returns the rewritten expression`,
  'Expression#simplifySpecialFunctions': `The expression with the special-function identities applied (gamma,
beta, zeta at special points).
@returns the rewritten expression`,
  'Expression#simplifyMatrix': `The matrix expression with its operations carried out where the operands allow.
@returns the rewritten expression`,
  'Expression#simplifyComplexRational': `A complex quotient with the denominator made real where its parts are
known.
@returns the rewritten expression`,
  'Expression#expand': `The expression multiplied out: products of sums distributed and whole powers of sums
expanded, up to 250,000 products per expansion (beyond, a product stays undistributed).
@returns the expanded expression`,
  'Expression#expandBinomial': `(a + b)^n multiplied out; the receiver takes no part. Noncommuting operands are
expanded up to n = 12.
@param a the first term
@param b the second term
@param n the power, 0 to 4,294,967,295
@returns the expansion
@throws InvalidArg for n outside 0 to 2^32 − 1`,
  'Expression#factor': `The expression factored where the factoring rules find factors (common factors,
polynomial factorization); left as it is otherwise.
@returns the factored expression`,
  'Expression#factorDifferenceOfSquares': `(a + b)·(a − b), the factored form of a² − b²; the receiver takes no
part.
@param a the first square's root
@param b the second square's root
@returns the product`,
  'Expression#factorCommon': `${same('factorOutGcd')} The greatest common factor taken out of the terms of a sum.
@returns the rewritten expression`,
  'Expression#factorOutGcd': `${same('factorCommon')} The greatest common factor taken out of the terms.
@returns the rewritten expression`,
  'Expression#factorGcd': `${same('factorGcdAll')} Also \`rationalize\`. The gcd of the terms taken out.
@returns the rewritten expression`,
  'Expression#factorGcdAll': `${same('factorGcd')} Also \`rationalize\`. The gcd of the terms taken out.
@returns the rewritten expression`,
  'Expression#rationalize': `${same('factorGcd')} Also \`factorGcdAll\`. The gcd of the terms taken out.
@returns the rewritten expression`,
  'Expression#collect': `The terms gathered by powers of the variable, as far as the coefficients allow.
@param variable the variable collected on
@returns the rewritten expression`,
  'Expression#collectTerms': `${same('combineLikeTerms')} Like terms merged: x + x is 2x.
@returns the rewritten expression`,
  'Expression#combineLikeTerms': `${same('collectTerms')} Like terms merged: 2x + 3x is 5x.
@returns the rewritten expression`,
  'Expression#addRationals': `The sum of the two rational expressions over a common denominator.
@param other the rational expression added
@returns the sum`,
  'Expression#multiplyRationals': `The product of the two rational expressions as one fraction.
@param other the rational expression multiplied by
@returns the product`,
  'Expression#toRationalForm': `Numerator and denominator of the expression as one fraction.
@returns [numerator, denominator]`,
  'Expression#negate': `The expression times −1, in canonical form.
@returns −expression`,
  'Expression#inverse': `The inverse call inverse(expression) as a node for a symbol or an expression of unknown
kind; 0 gives \`undefined\`.
@returns the inverse`,
  'Expression#transpose': `The transpose of a matrix expression; for any other expression the call
transpose(expression).
@returns the transpose`,
  'Expression#subs': `The expression with every occurrence of pattern replaced by replacement, sums, products
and powers rebuilt in canonical form.
@param pattern the subexpression replaced
@param replacement what stands in its place
@returns the new expression
@throws GenericFailure when what the substitution builds passes 1,073,741,824 child slots`,
  'Expression#substitute': `The expression with variables replaced by name, from an object such as
{x: Expression.integer(2)}; a variable without a binding stays.
@param substitutions the values by variable name
@returns the new expression
@throws ObjectExpected for bindings that are no object
@throws InvalidArg for a value that is not an Expression
@throws GenericFailure when what the substitution builds passes 1,073,741,824 child slots`,
  'Expression#substituteAndSimplify': `As \`substitute\`: variables replaced by name from an object, then the
whole result simplified.
@param substitutions the values by variable name
@returns the new expression, simplified
@throws ObjectExpected for bindings that are no object
@throws InvalidArg for a value that is not an Expression
@throws GenericFailure when what the substitution builds passes 1,073,741,824 child slots`,
  'Expression#evaluateMethodCall': `A method-call node (such as a matrix's determinant written as a call)
carried out; any other expression comes back as it is.
@returns the evaluated expression`,

  // ---- Evaluation and output
  'Expression#evaluate': `The expression evaluated exactly: numbers combined, functions of exact numbers
worked out where they are exact; symbols stay (x + 1 stays x + 1).
@returns the value
@throws GenericFailure when the evaluation fails, such as a division by zero ("DivisionByZero") or a
domain error ("DomainError { … }")`,
  'Expression#evalNumeric': `The expression with numbers and functions of numbers as Floats, computed in doubles
whatever the precision; symbols stay (√2 + x gives 1.4142135623730951 + x). A call at an exact pole stays.
@param precision the number of digits asked (doubles are used in any case)
@returns the numeric expression
@throws GenericFailure when the evaluation fails`,
  'Expression#evaluateToF64': `The value as a double, correctly rounded; a value below the doubles gives the
nearest double (0 for exp(−800)).
@returns the value
@throws GenericFailure "NonNumericalResult { … }" for an expression that holds a symbol, "NumericOverflow"
"f64 conversion" for a value above the doubles (exp(800))`,
  'Expression#evaluateWithContext': `The expression evaluated under the context: variables bound, numeric or
exact, simplified first or not.
@param context the evaluation context
@returns the value
@throws GenericFailure when the evaluation fails`,
  'Expression#format': `The expression as LaTeX: \`parse('x + 1').format()\` is "1 + x".
@returns the LaTeX text
${F()}`,
  'Expression#formatAs': `The expression written in the language of the record (LaTeX for
\`new MathLanguage()\`).
@param language the language
@returns the text
${F()}`,
  'Expression#toLatexWithDepth': `The expression as LaTeX under the context, starting at this depth of the writer's
1,000 levels.
@param context the LaTeX settings
@param depth the depth already used, usually 0
@returns the LaTeX text
${F(', or a depth that leaves no room')}`,
  'Expression#toSimpleWithDepth': `The expression as plain text ("1/2 * x^2"), starting at this depth.
@param context the plain-text settings
@param depth the depth already used, usually 0
@returns the text
${F(', or a depth that leaves no room')}`,
  'Expression#toWolframWithDepth': `The expression in Wolfram Language ("Power[Sin[x], 2]"), starting at this
depth.
@param context the Wolfram settings
@param depth the depth already used, usually 0
@returns the text
${F(', or a depth that leaves no room')}`,
  'Expression#solverToLatex': `The expression as the solvers' LaTeX writer shows it (powers in braces: x^{2}).
@returns the LaTeX text`,

  // ---- Complex numbers
  'Expression#real': `The real part of a complex node; any other expression comes back as it is.
@returns the real part`,
  'Expression#imag': `The imaginary part of a complex node; 0 for a real number.
@returns the imaginary part`,
  'Expression#conjugate': `${same('complexConjugate')} The complex conjugate a − b·i of a + b·i.
@returns the conjugate`,
  'Expression#complexConjugate': `${same('conjugate')} The complex conjugate.
@returns the conjugate`,
  'Expression#abs': `${same('complexModulus')} The modulus |z|: √(a² + b²) for a + b·i, |x| kept as a call
for a symbol.
@returns the modulus`,
  'Expression#complexModulus': `${same('abs')} The modulus |z|.
@returns the modulus`,
  'Expression#arg': `${same('complexArgument')} The argument of a complex number, as atan2(b, a).
@returns the argument`,
  'Expression#complexArgument': `${same('arg')} The argument of a complex number, as atan2(b, a).
@returns the argument`,
  'Expression#toPolar': `${same('toPolarForm')} Modulus and argument of the expression: [|z|, arg z].
@returns [modulus, argument]`,
  'Expression#toPolarForm': `${same('toPolar')} Modulus and argument: [|z|, arg z].
@returns [modulus, argument]`,
  'Expression#complexAdd': `The complex sum, parts added.
@param other the number added
@returns the sum`,
  'Expression#complexSubtract': `The complex difference, parts subtracted.
@param other the number subtracted
@returns the difference`,
  'Expression#complexMultiply': `The complex product (a + b·i)(c + d·i) = (ac − bd) + (ad + bc)·i, parts worked
out where they are numbers.
@param other the factor
@returns the product`,
  'Expression#complexDivide': `The complex quotient; a zero divisor gives a product with \`undefined\`.
@param other the divisor
@returns the quotient`,

  // ---- Calculus
  'Expression#derivative': `The derivative with respect to the variable, by the rules of the function registry;
a call without a known derivative stays as a derivative node.
@param variable the variable
@returns the derivative`,
  'Expression#nthDerivative': `The derivative of this order with respect to the variable.
@param variable the variable
@param order 0 to 1,000
@returns the derivative
@throws InvalidArg for an order outside 0 to 1,000`,
  'Expression#derivativeWithSteps': `The derivative of this order with the steps of the rules applied.
@param variable the variable
@param order 0 to 1,000
@returns the explanation
@throws GenericFailure when the explanation cannot be built
@throws InvalidArg for an order outside 0 to 1,000`,
  'Expression#integrate': `The antiderivative in the variable (without a constant); ${unevaluated('∫ f dx')}, the
same integral node (exp(x²) gives ∫ exp(x²) dx).
@param variable the variable of integration
@param depth the recursion depth already used: 0 for a fresh request; a large depth returns the integral
unevaluated
@returns the antiderivative, or the integral node`,
  'Expression#definiteIntegrate': `The definite integral from lower to upper through the antiderivative; the
integral node where none is found.
@param variable the variable of integration
@param lower the lower bound
@param upper the upper bound
@returns the value, or the integral node`,
  'Expression#limit': `The limit as the variable tends to the point; ${unevaluated('limit(f, x, a)')} (sin(1/x)
at 0).
@param variable the variable
@param point the point approached
@returns the limit, or the call`,
  'Expression#limitAtInfinity': `The limit as the variable tends to +∞; ${unevaluated('limit(f, x, ∞)')} (sin(x)).
@param variable the variable
@returns the limit, or the call`,
  'Expression#limitAtNegativeInfinity': `The limit as the variable tends to −∞; ${unevaluated('limit(f, x, −∞)')}.
@param variable the variable
@returns the limit, or the call`,
  'Expression#limitDirected': `The call limit_directed(f, x, a, direction) for a one-sided limit. No member
hands out a \`LimitDirection\`, so scripts cannot make one to pass.
@param variable the variable
@param point the point approached
@param direction the side
@returns the call`,
  'Expression#taylorSeries': `The Taylor polynomial about the point, to this order.
@param variable the variable
@param point the expansion point
@param order the highest power kept
@returns the polynomial`,
  'Expression#maclaurinSeries': `The Taylor polynomial about 0, to this order (sin x gives x − x³/6 + x⁵/120).
@param variable the variable
@param order the highest power kept
@returns the polynomial`,
  'Expression#laurentSeries': `The Laurent series about the point where its rules apply; otherwise the call
\`laurent_series(f, x, a, order)\`.
@param variable the variable
@param point the expansion point
@param order the highest power kept
@returns the series, or the call`,
  'Expression#powerSeriesCoefficients': `The coefficients of the Taylor series about the point, from power 0 to
order: exp gives [1, 1, 1/2, 1/6] for order 3.
@param variable the variable
@param point the expansion point
@param order the highest power
@returns order + 1 coefficients`,
  'Expression#finiteSum': `The sum over the variable from start to end in closed form where its rules apply
(k from 1 to 10 gives 55); ${unevaluated('finite_sum(f, k, a, b)')}.
@param variable the summation variable
@param start the first value
@param end the last value
@returns the sum, or the call`,
  'Expression#infiniteSum': `The series from start to ∞ in closed form where its rules apply;
${unevaluated('infinite_sum(f, k, a)')}.
@param variable the summation variable
@param start the first value
@returns the sum, or the call`,
  'Expression#finiteProduct': `The product over the variable from start to end where its rules apply;
${unevaluated('finite_product(f, k, a, b)')}.
@param variable the variable
@param start the first value
@param end the last value
@returns the product, or the call`,
  'Expression#infiniteProduct': `The infinite product from start where its rules apply;
${unevaluated('infinite_product(f, k, a)')}.
@param variable the variable
@param start the first value
@returns the product, or the call`,
  'Expression#residue': `The residue at the point (1/x at 0 gives 1); ${unevaluated('residue(f, x, a)')}.
@param variable the variable
@param point the pole
@returns the residue, or the call`,
  'Expression#findPoles': `The poles of a rational expression in the variable (1/(x² − 1) gives 1 and −1); an
empty list where none are found.
@param variable the variable
@returns the poles`,
  'Expression#contourIntegral': `2πi times the sum of the residues at the poles found, the integral around a
contour enclosing them.
@param variable the variable
@returns the integral`,

  // ---- Polynomials
  'Expression#gcd': `${same('gcdWithOther')} The greatest common divisor of the two expressions as polynomials.
@param other the second polynomial
@returns the gcd`,
  'Expression#gcdWithOther': `${same('gcd')} The greatest common divisor of the two expressions.
@param other the second polynomial
@returns the gcd`,
  'Expression#lcm': `${same('lcmWithOther')} The least common multiple of the two expressions as polynomials.
@param other the second polynomial
@returns the lcm`,
  'Expression#lcmWithOther': `${same('lcm')} The least common multiple of the two expressions.
@param other the second polynomial
@returns the lcm`,
  'Expression#cofactors': `${same('cofactorsWithOther')} The gcd g with the cofactors: [g, this/g, other/g].
@param other the second polynomial
@returns [gcd, this / gcd, other / gcd]`,
  'Expression#cofactorsWithOther': `${same('cofactors')} The gcd with the cofactors.
@param other the second polynomial
@returns [gcd, this / gcd, other / gcd]`,
  'Expression#polynomialGcd': `The greatest common divisor of the two polynomials; 1 when one of them is no
polynomial (sin(x)).
@param other the second polynomial
@returns the gcd
@throws GenericFailure when the polynomial arithmetic fails, with its error's text`,
  'Expression#polynomialLcm': `The least common multiple of the two polynomials.
@param other the second polynomial
@returns the lcm
@throws GenericFailure when the polynomial arithmetic fails`,
  'Expression#polynomialCofactors': `The gcd g of the two polynomials with what is left of each after dividing
by g.
@param other the second polynomial
@returns [gcd, this / gcd, other / gcd]
@throws GenericFailure when the polynomial arithmetic fails`,
  'Expression#polyDiv': `Quotient and remainder of the long division in the variable.
@param divisor the divisor
@param variable the variable
@returns [quotient, remainder]
@throws GenericFailure "DivisionByZero" for a zero divisor; "MaxIterationsExceeded" past the step bound`,
  'Expression#polyQuo': `The quotient of the long division in the variable.
@param divisor the divisor
@param variable the variable
@returns the quotient
@throws GenericFailure "DivisionByZero" for a zero divisor; "MaxIterationsExceeded" past the step bound`,
  'Expression#polyRem': `The remainder of the long division in the variable.
@param divisor the divisor
@param variable the variable
@returns the remainder
@throws GenericFailure "DivisionByZero" for a zero divisor; "MaxIterationsExceeded" past the step bound`,
  'Expression#divPolynomial': `Quotient and remainder of the division in the variable; a zero divisor gives
[undefined, undefined] rather than an error.
@param divisor the divisor
@param variable the variable
@returns [quotient, remainder]`,
  'Expression#quoPolynomial': `The quotient of the division in the variable; \`undefined\` for a zero divisor.
@param divisor the divisor
@param variable the variable
@returns the quotient`,
  'Expression#remPolynomial': `The remainder of the division in the variable; \`undefined\` for a zero divisor.
@param divisor the divisor
@param variable the variable
@returns the remainder`,
  'Expression#polynomialDivide': `The division as expressions, without a variable: [this/divisor, 0], the
remainder always 0.
@param divisor the divisor
@returns [quotient, 0]`,
  'Expression#polynomialRemainder': `The remainder of the division as expressions: always 0.
@param divisor the divisor
@returns 0`,
  'Expression#isDivisibleBy': `Whether the long division in the variable leaves remainder 0; false also when the
division fails.
@param divisor the divisor
@param variable the variable
${predicate('the remainder is 0')}`,
  'Expression#polynomialResultant': `The resultant of the two polynomials in the variable where it is computed;
otherwise the call \`resultant(f, g, x)\`.
@param other the second polynomial
@param variable the variable
@returns the resultant, or the call`,
  'Expression#polynomialDiscriminant': `The discriminant in the variable where it is computed; otherwise the call
\`discriminant(f, x)\`.
@param variable the variable
@returns the discriminant, or the call`,

  // ---- Solving
  'Expression#solve': `The solutions of expression = 0 (or of the equation) for the variable, through the smart
solver. The result is opaque: read \`solutionCount()\` (2 for x² − 5x + 6).
${solverTags}
@throws GenericFailure when the solver fails, with its error's text`,
  'Expression#solveWithSteps': `${same('solveWithStepsWithVar')} As \`solve\`, with the steps.
${withSteps}
@throws GenericFailure when the solver fails`,
  'Expression#solveWithStepsWithVar': `${same('solveWithSteps')} As \`solve\`, with the steps.
${withSteps}
@throws GenericFailure when the solver fails`,
  'Expression#solveLinear': `The root through the linear solver: none (count 0) for an equation of higher degree.
${solverTags}`,
  'Expression#solveLinearWithSteps': `As \`solveLinear\`, with the steps that isolate the unknown.
${withSteps}`,
  'Expression#solveQuadratic': `The roots through the quadratic formula: none (count 0) above degree two.
${solverTags}`,
  'Expression#solveQuadraticWithSteps': `As \`solveQuadratic\`, with the steps that read a, b and c and
apply the formula (−b ± √(b² − 4ac)) / 2a.
${withSteps}`,
  'Expression#solvePolynomial': `The roots of a polynomial equation where closed forms exist (x³ − 1 has 3);
none (count 0) where they are not found (x⁵ − x − 1).
${solverTags}`,
  'Expression#solvePolynomialWithSteps': `As \`solvePolynomial\`, with the steps that factor the polynomial
and find each root.
${withSteps}`,
  'Expression#solveMatrixEquation': `The solution X of A·X = B or X·A = B through the matrix equation solver's
left or right division; count 0 where it finds none.
${solverTags}`,
  'Expression#solveMatrixEquationWithSteps': `As \`solveMatrixEquation\`, with the steps that chose the
division and carried it out.
${withSteps}`,
  'Expression#solveOde': `The solution of the first-order ODE dy/dx = expression: separation of variables (an
implicit solution with the constant C1), then the integrating factor of linear equations (with C); none
(count 0) where neither applies.
@param dependent the function y
@param independent the variable x
@returns the result`,
  'Expression#solveOdeWithSteps': `The ODE solution through the educational solver, with the steps; count 0 where
it finds none.
${withSteps}`,
  'Expression#solvePdeWithSteps': `The solution of a PDE in the function, with the steps: the heat, wave and
Laplace model problems get their series; any other equation gets no solution and the step "Solver Status".
@param variable the unknown function u
@returns [the result, the explanation]`,

  // ---- Explanations
  'Expression#explainSimplification': `The steps that simplify the expression, phase by phase (at most 1,000
rounds).
@returns the explanation`,
  'Expression#explainExpansion': `The steps that multiply the expression out (FOIL, distribution, binomial
squares).
@returns the explanation
@throws GenericFailure past 250,000 products`,
  'Expression#explainFactorization': `The steps that factor the expression.
@returns the explanation`,
  'Expression#explainFunction': `Steps that explain the function the expression calls (its definition and
properties); a single step for an expression that calls none.
@returns the steps`,
  'Expression#explainSolvingSteps': `The steps that solve expression = 0 for the variable.
@param variable the unknown
@returns the explanation`,
  'Expression#explainFiniteSum': `The steps of the sum over the variable from start to end.
@param variable the summation variable
@param start the first value
@param end the last value
@returns the explanation`,
  'Expression#explainInfiniteSum': `The steps of the series from start to ∞.
@param variable the summation variable
@param start the first value
@returns the explanation`,
  'Expression#explainPolyDivision': `The steps of the long division in the variable.
@param divisor the divisor
@param variable the variable
@returns the explanation`,
  'Expression#explainPolyFactorization': `The steps of factoring the polynomial in the variable.
@param variable the variable
@returns the explanation`,
  'Expression#explainPolyGcd': `The steps of the gcd of the two polynomials.
@param other the second polynomial
@returns the explanation`,

  // ---- Matrices held in expressions
  'Expression#matrixDimensions': `Rows and columns of a matrix expression; null for any other expression.
@returns [rows, cols], or null`,
  'Expression#isIdentityMatrix': `Whether the expression is a square matrix with ones on the diagonal and zeros
elsewhere; false for anything that is no matrix.
${predicate('it is an identity matrix')}`,
  'Expression#isZeroMatrix': `Whether the expression is a matrix all of whose elements are 0; false for anything
that is no matrix.
${predicate('every element is 0')}`,
  'Expression#isDiagonal': `Whether the expression is a matrix with zeros off its diagonal.
${predicate('it is a diagonal matrix')}`,
  'Expression#matrixAdd': `The matrix sum. ${matrixOp('Element by element')}
@param other the matrix added
@returns the sum, or undefined()`,
  'Expression#matrixSubtract': `The matrix difference. ${matrixOp('Element by element')}
@param other the matrix subtracted
@returns the difference, or undefined()`,
  'Expression#matrixMultiply': `The matrix product. ${matrixOp('Rows times columns')}
@param other the right factor
@returns the product, or undefined()`,
  'Expression#matrixScalarMultiply': `Every element times the scalar; a non-matrix gives \`undefined()\`.
@param scalar the factor
@returns the scaled matrix, or undefined()`,
  'Expression#matrixPower': `The matrix to a whole power of magnitude up to 64 (negative powers invert);
\`undefined()\` for a symbolic exponent, a non-square matrix or a power beyond the bounds.
@param exponent the power
@returns the power, or undefined()`,
  'Expression#matrixDeterminant': `The determinant of a square matrix expression; \`undefined()\` for a non-matrix,
a non-square one, or a symbolic matrix beyond 10 rows.
@returns the determinant, or undefined()`,
  'Expression#matrixInverse': `The inverse of a square matrix expression; the empty matrix for a singular one
(or a symbolic one beyond 6 rows).
@returns the inverse, or the empty matrix`,
  'Expression#matrixTrace': `The trace of a matrix expression; \`undefined()\` for any other expression.
@returns the trace, or undefined()`,
  'Expression#matrixTranspose': `The transpose of a matrix expression; \`undefined()\` for any other expression.
@returns the transpose, or undefined()`,
};
