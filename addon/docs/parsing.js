'use strict';
// Comments of the parser, the serializer, the writers' contexts and the
// evaluation context (see index.js for the form).
module.exports = {
  Parser: `The parser of plain, LaTeX, Wolfram and Unicode notation, with implicit multiplication (2x is 2·x,
x(y+1) is x·(y + 1)). The free function \`parse\` does the same with its own error code.`,
  'new Parser': `A parser that reads texts under this configuration, as often as asked; it keeps no state.
@param config the configuration (\`new ParserConfig()\`: implicit multiplication on)`,
  'Parser#parse': `The expression the text writes. The failure code differs from the free \`parse\`, which
throws "InvalidArg" with "Parse error: …".
@param text the notation to read
@returns the expression
@throws GenericFailure for a text that does not parse, with the debug text of the parser's error as the whole
message: "SyntaxError("LALR parse error: …")", "EmptyInput", "InvalidNumber("…")" and the other variants`,

  ParserConfig: 'The configuration of a `Parser`: implicit multiplication on.',
  'new ParserConfig': 'The default configuration: implicit multiplication on.',

  ImplicitMultiplicationProcessor: 'The text rewriting that writes out implicit products before parsing.',
  'ImplicitMultiplicationProcessor.insertImplicitMultiplication': `The text with a * written between factors
set side by side: "2x(y+1)" becomes "2*x*(y+1)". Names of functions and constants keep their letters.
@param text the notation
@returns the rewritten text`,

  MathSerializer: `The JSON form of expressions: a tree of objects with a "type" ("Add", "Symbol", "Number",
"Function", …) that \`parse\` reads back into an equal expression.`,
  'MathSerializer.stringify': `The expression as indented JSON text.
@param expression the expression to write
@returns the JSON text
@throws GenericFailure when the text would pass 64 MiB or the tree 16,777,216 nodes, or the expression holds
what JSON cannot carry, with the serializer's error ("SerializationError("…")", "UnsupportedType("…")")`,
  'MathSerializer.stringifyCompact': `The expression as JSON text without spaces or line breaks.
@param expression the expression to write
@returns the compact JSON text
@throws GenericFailure as \`stringify\` does`,
  'MathSerializer.parse': `The expression a JSON text of \`stringify\` describes, sums and products rebuilt in
canonical form.
@param text the JSON text
@returns the expression
@throws GenericFailure for text that is no JSON or no expression: "InvalidFormat("EOF while parsing an
object at line 1 column 1")", "ParseError("…")"`,

  SerializationError: 'An error of the JSON serializer, as a record (the thrown errors carry its text).',
  'SerializationError#cloneValue': `A new SerializationError object holding the same error.
@returns the copy`,
  ParseError: 'An error of the parser, as a record (the thrown errors carry its debug text).',
  'ParseError#equals': `Whether the two errors are of the same kind with the same text.
@param other the error compared with
@returns true for the same error`,
  'ParseError#cloneValue': `A new ParseError object holding the same error.
@returns the copy`,
  FormattingError: 'An error of the writers (recursion limit, text too long), as a record.',
  'FormattingError#equals': `Whether the two errors are of the same kind with the same details.
@param other the error compared with
@returns true for the same error`,
  'FormattingError#cloneValue': `A new FormattingError object holding the same error.
@returns the copy`,

  MathLanguage: 'The language a writer uses; `new MathLanguage()` is LaTeX, as `formatAs` takes it.',
  'new MathLanguage': 'The LaTeX language, the one `format` writes and `formatAs` takes.',
  'MathLanguage#asStr': `The language's name in lower case: "latex" for \`new MathLanguage()\`.
@returns the name`,
  'MathLanguage#equals': `Whether the two records name the same language.
@param other the language compared with
@returns true for the same language`,
  'MathLanguage#cloneValue': `A new MathLanguage object of the same language.
@returns the copy`,

  LaTeXContext: 'The settings of the LaTeX writer, for `Expression#toLatexWithDepth`; the defaults only.',
  'new LaTeXContext': 'The default LaTeX settings, those `format` uses.',
  'LaTeXContext#cloneValue': `A new LaTeXContext object of the same settings.
@returns the copy`,
  SimpleContext: 'The settings of the plain-text writer, for `Expression#toSimpleWithDepth`; the defaults only.',
  'new SimpleContext': 'The default plain-text settings: x^2/2 is written "1/2 * x^2".',
  'SimpleContext#cloneValue': `A new SimpleContext object of the same settings.
@returns the copy`,
  WolframContext: 'The settings of the Wolfram Language writer, for `Expression#toWolframWithDepth`.',
  'new WolframContext': 'The default Wolfram settings: sin(x)^2 is written "Power[Sin[x], 2]".',
  'WolframContext#cloneValue': `A new WolframContext object of the same settings.
@returns the copy`,

  EvalContext: `How \`Expression#evaluateWithContext\` evaluates: the values bound to variables, whether it
works numerically, its precision and whether it simplifies first.`,
  'new EvalContext': 'The default context: exact, no variables bound, simplifying (√2 stays √2).',
  'EvalContext.numeric': `A numeric context with these variables bound: functions of numbers become floats
(√2 is 1.4142135623730951).
@param variables the values by variable name, such as {x: Expression.integer(3)}
@returns the context
@throws ObjectExpected for bindings that are no object (a primitive or a function)
@throws InvalidArg for a value that is not an Expression`,
  'EvalContext.symbolic': `A symbolic context: no variables bound, nothing turned into floats; x² + x² is 2·x².
@returns the context`,
  'EvalContext#withPrecision': `The same context with this precision recorded; numeric work is in doubles
whatever the precision asked.
@param precision the number of digits asked
@returns the new context`,
  'EvalContext#withSimplify': `The same context, simplifying the expression first or not.
@param simplify whether to simplify first
@returns the new context`,
  'EvalContext#cloneValue': `A new EvalContext object of the same settings.
@returns the copy`,
};
