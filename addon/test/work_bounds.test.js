'use strict';
// Work bombs: inputs whose naive handling hangs, exhausts memory or
// overflows the stack. Each case runs in a child process under a limit on
// its CPU time and, outside sanitizer runs, on its address space, and must
// print its result.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, NATIVE, runGuarded, sanitized } = require('./helpers');

// Address space, not memory in use: Node reserves much of it up front, and
// the engine's large stack for deep trees takes 1 GiB of it.
const MEMORY_LIMIT_KIB = 4 * 1024 * 1024;

// Runs `body` (the text of a function body that sees q, E and x and
// returns a string) in a child and returns what it returned.
function runBounded(body) {
  const script = `const q = require(${JSON.stringify(ADDON)}); const E = q.Expression; const x = q.symbol('x');
    const text = (e) => e.toSimpleWithDepth(new q.SimpleContext(), 0);
    const codeOf = (f) => { try { f(); return 'ok'; } catch (err) { return String(err.code); } };
    process.stdout.write(String((() => { ${body} })()));`;
  return runGuarded(['-e', script], { addressSpaceKib: MEMORY_LIMIT_KIB, what: body });
}

// Runs each [body, wanted output, CPU seconds of a quiet run]: the call's
// CPU time is read in the child and judged with ten times that margin (ten
// more under the sanitizers), its memory by the peak the child reached.
function expectWithinCpu(cases) {
  for (const [body, want, quiet] of cases) {
    const out = JSON.parse(runBounded(`const p = q.parse; const [x, z] = [new q.Symbol('x'), new q.Symbol('z')]; const t0 = process.cpuUsage();
      const value = (() => { ${body} })(); const c = process.cpuUsage(t0);
      return JSON.stringify([value, (c.user + c.system) / 1e6, process.resourceUsage().maxRSS * 1024]);`));
    assert.equal(out[0], want, body);
    assert.ok(out[1] < quiet * (sanitized ? 100 : 10), `${out[1]} s of CPU: ${body}`);
    assert.ok(sanitized || out[2] < 512 * 1024 * 1024, `${out[2]} bytes: ${body}`);
  }
}

// Runs each [operation, CPU seconds of a quiet run] on each [name, text
// parsed] in a child per text: every operation answers or throws a
// GenericFailure, within ten times its quiet CPU time (ten more under the
// sanitizers).
// Each operation names itself on stderr as it starts, which a child that
// passes its CPU limit shows.
function expectOperationsWithinCpu(trees, operations) {
  for (const [name, text] of trees) {
    const body = `const e = q.parse(${text}); const x = new q.Symbol('x');
      const timed = (op, f) => { process.stderr.write(op + '\\n'); const t0 = process.cpuUsage(); const code = codeOf(f); const c = process.cpuUsage(t0); return [code, (c.user + c.system) / 1e6]; };
      return JSON.stringify([${operations.map(([op]) => `timed(${JSON.stringify(op)}, () => ${op})`).join(', ')}]);`;
    const outcomes = JSON.parse(runBounded(body));
    for (const [i, [code, seconds]] of outcomes.entries()) {
      const [op, quiet] = operations[i];
      assert.match(code, /^(ok|GenericFailure)$/, `${op} of ${name}`);
      assert.ok(seconds < quiet * (sanitized ? 100 : 10), `${seconds} s of CPU: ${op} of ${name}`);
    }
  }
}

test('substitution and simplification of shared trees cost their distinct subtrees', () => {
  const cases = [
    ["let e = q.parse('f(x, x)'); for (let i = 0; i < 6; i++) e = e.subs(x, e); return e.equals(e.simplify());", 'true'],
    ["let e = q.parse('x*y+x'); for (let i = 0; i < 5; i++) e = e.subs(x, e); return e.equals(e.simplify());", 'true'],
    ["let e = q.parse('g(x, x)'); for (let i = 0; i < 8; i++) e = e.substitute({ x: e }); return e.equals(e);",
      'true'],
    ["let e = q.parse('[x, x]'); for (let i = 0; i < 12; i++) e = e.subs(x, e); return e.cloneValue().equals(e);",
      'true'],
  ];
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
});

test('occurrence counts and validity of shared trees cost their distinct subtrees', () => {
  const nest = (leaf, n) => `let e = ${leaf}; for (let i = 0; i < ${n}; i++) e = E.function('f', [e, e, q.symbol('y')]);`;
  const X = "new q.Symbol('x')";
  const cases = [
    // Past the plain walk's budget, yet exact.
    [`${nest('x', 20)} return e.countVariableOccurrences(${X});`, '1048576'],
    // 2^9000 occurrences: the count saturates.
    [`${nest('x', 9000)} return e.countVariableOccurrences(${X}) + ' ' + e.isValidExpression();`,
      '18446744073709552000 true'],
    [`${nest("E.function('g', [E.identityMatrix(0)])", 9000)} return e.isValidExpression();`, 'false'],
    [`${nest('E.identityMatrix(3)', 9000)} return e.isValidExpression() + ' ' + e.countVariableOccurrences(${X});`,
      'true 0'],
  ];
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
});

test('deep trees are walked on a stack that fits them, whatever the build', () => {
  const chain = (n, name) => `let e = E.float(0.5); for (let i = 0; i < ${n}; i++) e = E.function('${name}', [e]);`;
  const cases = [
    [`${chain(999, 'sin')} return codeOf(() => e.evaluate()) + codeOf(() => e.evalNumeric(53));`, 'okok'],
    [`${chain(9999, 'sin')} return codeOf(() => e.simplify()) + codeOf(() => e.substitute({ x: E.integer(1) }));`,
      'okok'],
    [`${chain(400, 'exp')} return codeOf(() => text(e)) + codeOf(() => e.format()) + codeOf(() => e.toWolframWithDepth(new q.WolframContext(), 0));`,
      'okokok'],
    [`${chain(9999, 'cos')} return codeOf(() => q.MathSerializer.stringify(e));`,
      'GenericFailure'],
  ];
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
});

test('the parser takes 1,000 levels of nesting and trees 10,000 deep, and every walk over the deepest answers or refuses with a code', () => {
  const nest = (open, close) => (n) => `${JSON.stringify(open)}.repeat(${n}) + 'x' + ${JSON.stringify(close)}.repeat(${n})`;
  const nesting = 'nesting deeper than 1000 levels';
  const cases = [
    ['brackets', nest('(', ')'), 1000, nesting],
    ['signs', nest('-', ''), 1000, nesting],
    ['calls', nest('sin(', ')'), 1000, nesting],
    ['exponents', nest('x^', ''), 1000, nesting],
    ['arrows', nest('', '->x'), 10000, 'expression deeper than 10000 levels'],
  ];
  const walks = ['e.simplify()', 'e.format()', 'e.toLatexWithDepth(new q.LaTeXContext(), 0)',
    'e.toWolframWithDepth(new q.WolframContext(), 0)', 'text(e)', 'q.MathSerializer.stringify(e)',
    'e.derivative(new q.Symbol(\'x\'))', 'e.evaluate()', 'e.evalNumeric(20)', 'e.expand()'];
  for (const [name, text, deepest, message] of cases) {
    const body = `const e = q.parse(${text(deepest)});
      let over; try { q.parse(${text(deepest + 1)}); over = 'parsed'; } catch (err) { over = err.code + ' ' + err.message; }
      return JSON.stringify([over, ${walks.map((w) => `codeOf(() => ${w})`).join(', ')}]);`;
    const [over, ...codes] = JSON.parse(runBounded(body));
    assert.equal(over, `InvalidArg Parse error: Syntax error: LALR parse error: User { error: "${message}" }`, name);
    for (const [i, code] of codes.entries()) assert.match(code, /^(ok|GenericFailure)$/, `${walks[i]} of ${name}`);
  }
});

test('every operation that walks or orders terms answers on the deepest trees the parser accepts, or refuses with a code, within its CPU time', () => {
  // 1,000 levels of each kind, and of all four in turn.
  const deepest = [
    ['brackets', "'('.repeat(1000) + 'x' + ')'.repeat(1000)"],
    ['signs', "'-'.repeat(1000) + 'x'"],
    ['calls', "'sin('.repeat(1000) + 'x' + ')'.repeat(1000)"],
    ['exponents', "'x^'.repeat(1000) + 'x'"],
    ['mixed', "'(-sin(x^'.repeat(250) + 'x' + '))'.repeat(250)"],
  ];
  // Each operation with the CPU seconds of a quiet run on the slowest kind.
  const operations = [
    ['e.nthDerivative(x, 2)', 2], ['e.derivative(x)', 0.3], ['e.derivativeWithSteps(x, 2)', 0.5],
    ['e.taylorSeries(x, E.integer(0), 3)', 1],
    ['e.simplify()', 0.1], ['e.expand()', 0.1], ['e.integrate(x, 0)', 3], ['e.limit(x, E.integer(0))', 0.5],
    ['e.solve(x)', 0.3], ['e.format()', 0.1], ['q.MathSerializer.stringify(e)', 0.6],
  ];
  expectOperationsWithinCpu(deepest, operations);
});

test('every calculus operation on the deepest tree of each shape the parser accepts answers or refuses with a code within its CPU time', () => {
  // The deepest of each shape: 500 quotients or bracketed powers (each
  // level two of the parser's 1,000), 1,000 calls, and their LaTeX and
  // Wolfram forms.
  const deepest = [
    ['quotients', "Array.from({ length: 500 }, (_, i) => '(x+' + (i + 1) + ')/(').join('') + 'y' + ')'.repeat(500)"],
    ['power towers', "'(x+1)^('.repeat(500) + 'x' + ')'.repeat(500)"],
    ['calls', "'sin('.repeat(1000) + 'x' + ')'.repeat(1000)"],
    ['LaTeX fractions', "'\\\\frac{1}{x+'.repeat(500) + 'x' + '}'.repeat(500)"],
    ['LaTeX roots', "'\\\\sqrt{x+'.repeat(500) + 'x' + '}'.repeat(500)"],
    ['Wolfram calls', "'Sin['.repeat(1000) + 'x' + ']'.repeat(1000)"],
    ['Wolfram exponentials', "'Exp[x+'.repeat(500) + 'x' + ']'.repeat(500)"],
  ];
  // Each operation with the CPU seconds of a quiet run on the slowest shape.
  const operations = [
    ['e.derivative(x)', 0.1], ['e.nthDerivative(x, 2)', 0.9], ['e.derivativeWithSteps(x, 2)', 0.8],
    ['e.isDifferentiable(x)', 0.1], ['e.integrate(x, 0)', 3], ['e.definiteIntegrate(x, E.integer(0), E.integer(1))', 3],
    ['e.limit(x, E.integer(0))', 0.1], ['e.limitAtInfinity(x)', 0.1], ['e.limitAtNegativeInfinity(x)', 0.1],
    ['e.limitDirected(x, E.integer(0), q.LimitDirection.right())', 0.1], ['e.taylorSeries(x, E.integer(0), 3)', 0.5],
    ['e.maclaurinSeries(x, 3)', 0.5], ['e.laurentSeries(x, E.integer(0), 3)', 0.1],
    ['e.powerSeriesCoefficients(x, E.integer(0), 3)', 0.5], ['e.finiteSum(x, E.integer(1), E.integer(10))', 0.1],
    ['e.infiniteSum(x, E.integer(1))', 0.1], ['e.finiteProduct(x, E.integer(1), E.integer(10))', 0.1],
    ['e.infiniteProduct(x, E.integer(1))', 0.1], ['e.explainFiniteSum(x, E.integer(1), E.integer(10))', 0.1],
    ['e.explainInfiniteSum(x, E.integer(1))', 0.1], ['e.residue(x, E.integer(0))', 0.1], ['e.findPoles(x)', 0.1],
    ['e.contourIntegral(x)', 0.1], ['e.solveOde(new q.Symbol(\'y\'), x)', 2.5],
  ];
  expectOperationsWithinCpu(deepest, operations);
});

// Every instance method of Expression, read from the addon's own type
// table, called with arguments made from its parameter types: the variable
// x (y first where a method takes two symbols), points 0 and 1 (bounds 1
// and 10 for sums and products, 0 and 1 for a definite integral), x + 1
// and x - 1 as other operands, orders 3 (2 for derivatives, 0 where the
// number is a depth or an integration constant's index).
function everyInstanceCall() {
  const points = {
    definiteIntegrate: ['E.integer(0)', 'E.integer(1)'], finiteSum: ['E.integer(1)', 'E.integer(10)'],
    finiteProduct: ['E.integer(1)', 'E.integer(10)'], explainFiniteSum: ['E.integer(1)', 'E.integer(10)'],
    infiniteSum: ['E.integer(1)'], infiniteProduct: ['E.integer(1)'], explainInfiniteSum: ['E.integer(1)'],
    matrixPower: ['E.integer(2)'], subs: ["q.symbol('x')", "q.parse('x+1')"],
  };
  const orders = { derivativeWithSteps: 2, nthDerivative: 2, evalNumeric: 20, integrate: 0, toLatexWithDepth: 0,
    toSimpleWithDepth: 0, toWolframWithDepth: 0 };
  const byType = { EvalContext: 'new q.EvalContext()', MathLanguage: 'new q.MathLanguage()',
    LimitDirection: 'q.LimitDirection.right()', LaTeXContext: 'new q.LaTeXContext()',
    SimpleContext: 'new q.SimpleContext()', WolframContext: 'new q.WolframContext()' };
  const pointFirst = /^(limit|laurentSeries|taylorSeries|powerSeriesCoefficients|residue)/;
  const expression = JSON.parse(require(NATIVE).types()).classes.find((c) => c.name === 'Expression');
  return expression.members.filter((m) => !m.static).map(({ name, parameters }) => {
    const operands = points[name] || (pointFirst.test(name) ? ['E.integer(0)'] : ["q.parse('x+1')", "q.parse('x-1')"]);
    const symbols = parameters.filter((p) => p === 'Symbol').length === 2 ? ["new q.Symbol('y')", 'x'] : ['x'];
    const args = parameters.map((p) => {
      if (p === 'Symbol') return symbols.shift();
      if (p === 'Expression') return operands.shift();
      if (p === 'number') return String(orders[name] ?? 3);
      if (p.startsWith('Readonly<Record<string, Expression')) return '{ x: E.integer(2) }';
      assert.ok(byType[p], `an argument of type ${p} for ${name}`);
      return byType[p];
    });
    return [name, `e.${name}(${args.join(', ')})`];
  });
}

test('every instance method of Expression on the deepest or largest tree of each shape answers or refuses with a code within its CPU time', () => {
  // Arrow chains 10,000 deep, products of 10,000 linear factors, sums of
  // x^1 … x^10000, and calls nested as deep as the parser accepts.
  const largest = [
    ['arrows', "'x' + '->x'.repeat(10000)"],
    ['products', "Array.from({ length: 10000 }, (_, i) => '(x+' + (i + 1) + ')').join('*')"],
    ['sums', "Array.from({ length: 10000 }, (_, i) => 'x^' + (i + 1)).join('+')"],
    ['calls', "'sin('.repeat(1000) + 'x' + ')'.repeat(1000)"],
  ];
  // CPU seconds of a quiet run on the slowest shape, where above 0.2.
  const quiet = {
    definiteIntegrate: 3, integrate: 3, solveOde: 2.5, nthDerivative: 1, derivativeWithSteps: 1, taylorSeries: 0.4,
    maclaurinSeries: 0.4, powerSeriesCoefficients: 0.4, solve: 0.3, solvePolynomial: 0.3, solvePolynomialWithSteps: 0.3,
    solveWithSteps: 0.3, solveWithStepsWithVar: 0.3,
  };
  expectOperationsWithinCpu(largest, everyInstanceCall().map(([name, call]) => [call, quiet[name] ?? 0.2]));
});

test('exact products stop growing at the size bound and stay unevaluated', () => {
  const cases = [
    ["let e = E.integer(3); for (let i = 0; i < 32; i++) e = E.mul([e, e]).simplify(); return text(e).replace(/[0-9]{20,}/, 'N');",
      'N^8192'],
    ['const f = []; for (let i = 0; i < 100000; i++) f.push(E.integer(2 ** 53 - 1 - i)); return codeOf(() => E.mul(f));', 'ok'],
  ];
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
});

test('every writer refuses text beyond its bound at once', () => {
  const bomb = "let e = q.parse('x*y+x'); for (let i = 0; i < 5; i++) e = e.subs(x, e);";
  const writers = [
    ['text(e)', 'GenericFailure'],
    ['e.format()', 'GenericFailure'],
    ['e.toLatexWithDepth(new q.LaTeXContext(), 0)', 'GenericFailure'],
    ['e.toWolframWithDepth(new q.WolframContext(), 0)', 'GenericFailure'],
    ['q.MathSerializer.stringify(e)', 'GenericFailure'],
    ['q.MathSerializer.stringifyCompact(e)', 'GenericFailure'],
  ];
  const body = `${bomb} return [${writers.map(([w]) => `codeOf(() => ${w})`).join(', ')}].join(' ');`;
  assert.equal(runBounded(body), writers.map(([, code]) => code).join(' '));
  assert.match(runBounded(`${bomb} try { text(e); } catch (err) { return err.message; }`), /^MemoryLimitExceeded$/);
});

test('the writers write an answer of more than 10,000 terms within the node and text bounds', () => {
  // The integral over [0, 1] of sin(x) + sin(2x) + … + sin(10000x): 10,001 terms.
  const body = `const X = new q.Symbol('x');
    const s = q.parse(Array.from({ length: 10000 }, (_, k) => 'sin(' + (k + 1) + '*x)').join('+'));
    const r = s.definiteIntegrate(X, E.integer(0), E.integer(1));
    return [r.flattenAddTerms().length, ...[() => r.format(), () => text(r), () => r.toWolframWithDepth(new q.WolframContext(), 0),
      () => q.MathSerializer.stringifyCompact(r)].map((f) => codeOf(f))].join(' ');`;
  assert.equal(runBounded(body), '10001 ok ok ok ok');
});

test('a long sum parses into its terms', () => {
  const terms = 200000;
  const body = `const text = Array.from({ length: ${terms} }, (_, i) => 'x' + i).join(' + ');
    const e = q.parse(text);
    return [0, ${terms - 1}, ${terms}].map((i) => e.countVariableOccurrences(new q.Symbol('x' + i))).join(' ');`;
  assert.equal(runBounded(body), '1 1 0');
});

test('long numbers in long chains parse, or stop at the bound on the numbers built', () => {
  const cases = [
    // The number keeps its digits; a total beyond the exact bound stands apart.
    ["const t = text(q.parse('1'.repeat(1000000) + '+x'.repeat(1000000))); return t.length + ' ' + t.slice(-15);",
      '1000014 1 + 1000000 * x'],
    ["const t = text(q.parse('1'.repeat(1000000) + '+1'.repeat(1000000))); return t.length + ' ' + t.slice(0, 12);",
      '1000010 1000000 + 11'],
    ["try { q.parse('1'.repeat(300000) + '/3'.repeat(300000)); return 'parsed'; } catch (err) { return err.code + ' ' + err.message; }",
      'InvalidArg Parse error: Syntax error: LALR parse error: User { error: "the numbers built take more than 300000000 words of 64 bits" }'],
  ];
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
});

test('the JSON reader refuses documents of more elements than its bound, in its own error form', () => {
  const doc = (n) => `JSON.stringify({ type: 'Add', terms: Array.from({ length: ${n} }, (_, i) => ({ type: 'Number', value: i })) })`;
  const cases = [
    [`try { q.MathSerializer.parse(${doc(150000)}); return 'read'; } catch (err) { return err.code + ' ' + err.message; }`,
      /^GenericFailure InvalidFormat\("more than 100000 elements at line 1 column \d+"\)$/],
    [`return q.MathSerializer.parse(${doc(20000)}).isValidExpression();`, /^true$/],
  ];
  for (const [body, want] of cases) assert.match(runBounded(body), want, body);
});

test('derivatives, residues and limits carrying numbers past the exact bound stop by those numbers words', () => {
  const cases = [
    ["return p('x^(10^100000)*exp(x)').nthDerivative(x, 1000).format().slice(0, 22);", '\\frac{d^1000}{dx^1000}', 1],
    ["return p('x^(1/3^40000)').nthDerivative(x, 50).format().slice(0, 18);", '\\frac{d^50}{dx^50}', 3],
    ["return p('1/((z-1)^99*z^(10^100000))').residue(z, E.integer(1)).format().slice(0, 8);", 'residue(', 1],
    ["try { p('x^1000*exp(x)').derivativeWithSteps(x, 1000); return 'ok'; } catch (err) { return /reason: \"([^\"]*)\"/.exec(err.message)[1]; }",
      'the steps need more than 67108864 bytes of text', 1],
    ["return p([1, 2, 3, 4, 5].map((k) => '(3^600000+' + k + ')*x^' + k).join('+')).limit(x, E.integer(1)).format().slice(0, 6);",
      'limit(', 0.2],
  ];
  expectWithinCpu(cases);
});

test('series about a point where the innermost call of a deep chain fails on its domain stop at their work bound', () => {
  const chain = (inner) => `p('${inner}' + '->x'.repeat(9998))`;
  expectWithinCpu([
    [`return codeOf(() => ${chain('ln(x)')}.taylorSeries(x, E.integer(-1), 3));`, 'ok', 1],
    [`return codeOf(() => ${chain('sqrt(x)')}.powerSeriesCoefficients(x, E.integer(-1), 3));`, 'ok', 1.2],
  ]);
});

test('one expansion multiplies out products up to its budget, however many large products a sum holds', () => {
  // Ten products of 1,400 linear factors, each within the size bound of one.
  const products = "Array.from({ length: 10 }, (_, j) => Array.from({ length: 1400 }, (_, i) => '(x+' + (i + j + 1) + ')').join('*')).join('+')";
  expectWithinCpu([[`return codeOf(() => p(${products}).expand());`, 'ok', 1.7]]);
});

test('dense divisions with rational coefficients of thousands of bits stop at their work bound', () => {
  // Degree 145 by degree 32, coefficients (3^5000 + k)/(7^2000 + k): each
  // difference reduces by a gcd, charged like a product.
  const poly = (degree) => `p(Array.from({ length: ${degree + 1} }, (_, k) => '(3^5000+' + k + ')/(7^2000+' + k + ')*x^' + k).join('+'))`;
  expectWithinCpu(['polynomialDiv', 'polynomialQuo', 'polynomialRem'].map((f) =>
    [`return codeOf(() => q.${f}(${poly(145)}, ${poly(32)}, x));`, 'GenericFailure', 0.8]));
});

test('contour integrals stop at their pole bound, and at the first residue left unevaluated turn to the residue at infinity', () => {
  const contour = (count, power) =>
    `return p('1/(' + Array.from({ length: ${count} }, (_, k) => '(z-' + (k + 1) + ')^${power}').join('*') + ')').contourIntegral(z).format().slice(0, 17);`;
  expectWithinCpu([
    [contour(64, 1), '0', 0.3],
    [contour(300, 1), 'contour_integral(', 0.2],
    [contour(64, 30), '0', 1.2],
  ]);
});

test('factored forms of ten thousand factors are solved in time linear in their roots', () => {
  const product = (factor) => `p(Array.from({ length: 10000 }, (_, i) => ${factor}).join('*'))`;
  expectWithinCpu([
    [`return ${product("'(x - ' + (i + 1) + '/' + (i + 2) + ')'")}.solve(x).solutionCount();`, 10000, 0.3],
    [`return ${product("'(x - ' + (i + 1) + ')/(x + ' + (i + 1) + ')'")}.solve(x).solutionCount();`, 10000, 0.5],
  ]);
});
