'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, int, throwsWith } = require('./helpers');

test('parse, simplify and write the result in every output language', () => {
  const e = q.parse('x^2 + 2*x + 1').simplify();
  assert.ok(e.equals(q.parse('1 + 2x + x^2')));
  assert.equal(e.format(), '1 + x^2 + 2 \\cdot x');
  assert.equal(e.toWolframWithDepth(new q.WolframContext(), 0), 'Plus[1, Power[x, 2], Times[2, x]]');
  assert.equal(e.toSimpleWithDepth(new q.SimpleContext(), 0), '1 + x^2 + 2 * x');
  assert.equal(e.formatAs(new q.MathLanguage()), e.format());
  assert.equal(e.toLatexWithDepth(new q.LaTeXContext(), 0), e.format());
});

test('the JSON form round-trips in both layouts', () => {
  const e = q.parse('sin(x)^2 + 3*y - z^4 + 2.5');
  const pretty = q.MathSerializer.stringify(e);
  const compact = q.MathSerializer.stringifyCompact(e);
  assert.ok(compact.startsWith('{"type":'));
  assert.equal(pretty.replace(/\s/g, ''), compact.replace(/\s/g, ''));
  assert.ok(q.MathSerializer.parse(pretty).equals(e));
  assert.ok(q.MathSerializer.parse(compact + ' \n').equals(e));
});

test('JSON errors are GenericFailure with the reader description', () => {
  const cases = [
    ['{"type":"Symbol","name":"x"} x', /^InvalidFormat\(".*trailing characters at line 1 column \d+"\)$/],
    ['5', /internally tagged enum ExpressionData/],
    ['', /^InvalidFormat\(/],
  ];
  for (const [text, message] of cases) throwsWith(() => q.MathSerializer.parse(text), 'GenericFailure', message);
  throwsWith(() => q.MathSerializer.stringify('x'), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('parse errors: InvalidArg from the free function, GenericFailure from Parser', () => {
  throwsWith(() => q.parse('('), 'InvalidArg', /^Parse error: Syntax error: /);
  const parser = new q.Parser(new q.ParserConfig());
  throwsWith(() => parser.parse('('), 'GenericFailure', /^SyntaxError\("/);
  assert.ok(parser.parse('2x').equals(q.parse('2x')));
  assert.ok(q.parse('2x').equals(E.mul([int(2), x])));
  throwsWith(() => q.parse(), 'StringExpected', /undefined/);
  throwsWith(() => new q.Parser(int(1)), 'InvalidArg', 'Failed to recover `JsParserConfig` type from napi value');
  throwsWith(() => new q.Parser(), 'InvalidArg', 'Failed to recover `JsParserConfig` type from napi value');
  throwsWith(() => q.Parser.prototype.parse.call(int(1), 'x'), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsParser` type from napi value');
});

test('formatter depth limit and depth read as an unsigned count', () => {
  throwsWith(() => x.toLatexWithDepth(new q.LaTeXContext(), 1001), 'GenericFailure',
    'RecursionLimitExceeded { depth: 1001, limit: 1000 }');
  throwsWith(() => x.toSimpleWithDepth(new q.SimpleContext(), -1), 'GenericFailure',
    'RecursionLimitExceeded { depth: 18446744073709551615, limit: 1000 }');
  assert.equal(x.toLatexWithDepth(new q.LaTeXContext(), 1000), 'x');
  throwsWith(() => q.parse('x+1').toLatexWithDepth(new q.LaTeXContext(), 1000), 'GenericFailure',
    /RecursionLimitExceeded \{ depth: 1001/);
  throwsWith(() => x.toWolframWithDepth(new q.LaTeXContext(), 0), 'InvalidArg',
    'Failed to recover `JsWolframContext` type from napi value');
});

test('formatting and parsing companions', () => {
  const latex = new q.MathLanguage();
  assert.equal(latex.asStr(), 'latex');
  assert.ok(latex.cloneValue().equals(latex));
  for (const cls of [q.LaTeXContext, q.WolframContext, q.SimpleContext]) {
    const context = new cls();
    assert.ok(context.cloneValue() instanceof cls);
  }
  for (const cls of [q.FormattingError, q.SerializationError, q.ParseError, q.TokenCategory, q.Reference,
    q.MathSerializer, q.SmartDisplayFormatter, q.ImplicitMultiplicationProcessor]) {
    assert.throws(() => new cls(), { message: 'Class contains no `constructor`, can not new it!' });
  }
  const S = q.SmartDisplayFormatter;
  const minusX = E.mul([int(-1), x]);
  assert.ok(S.isNegatedExpression(minusX));
  assert.ok(S.extractNegatedExpression(minusX).equals(x));
  assert.equal(S.extractNegatedExpression(E.mul([int(-2), x])), null);
  assert.equal(S.isDivisionExpression(q.parse('x/y')), true);
  assert.equal(S.isDivisionExpression(x), false);
  assert.equal(q.ImplicitMultiplicationProcessor.insertImplicitMultiplication('x + 1'), 'x + 1');
  assert.match(q.ImplicitMultiplicationProcessor.insertImplicitMultiplication('2x'), /2\s*\*\s*x/);
});

test('function-name services of the parser', () => {
  assert.equal(q.resolveStandardFunction('asin'), 'arcsin');
  assert.equal(q.resolveWolframFunction('BesselJ'), 'bessel_j');
  assert.equal(q.resolveSpecialFunction('He'), 'hermite_physicist');
  assert.equal(q.resolveStandardFunction('Sin'), null);
  assert.equal(q.pascalToSnakeCase('BesselJ'), 'bessel_j');
  assert.equal(q.getCachedFunctionName('f', '2'), 'f_2');
  assert.ok(q.buildCachedFunction('f', '2', [x]).equals(E.function('f_2', [x])));
  const list = q.buildExprList([x, int(1)]);
  assert.equal(list.length, 2);
  assert.ok(list[0].equals(x) && list[1].equals(int(1)));
  assert.deepEqual(q.buildExprList([]), []);
  assert.equal(q.clearCaches(), undefined);
  throwsWith(() => q.buildExprList(x), 'InvalidArg', 'Given napi value is not an array');
});

test('main road: parse, simplify, evaluate, substitute, expand and factor, write, round-trip', () => {
  const e = q.parse('(x + 1)^2 - 1').simplify();
  const expanded = e.expand();
  assert.ok(expanded.equals(q.parse('x^2 + 2*x')));
  const factored = expanded.factor();
  assert.ok(factored.expand().equals(expanded));
  assert.ok(!factored.equals(expanded));
  assert.ok(expanded.substitute({ x: int(3) }).evaluate().equals(int(15)));
  assert.equal(expanded.evaluateWithContext(q.EvalContext.numeric({ x: int(3) })).evaluateToF64(), 15);
  assert.ok(expanded.subs(q.parse('x^2'), int(4)).equals(q.parse('4 + 2*x')));
  for (const out of [factored, expanded]) {
    assert.equal(typeof out.format(), 'string');
    assert.equal(typeof out.toWolframWithDepth(new q.WolframContext(), 0), 'string');
    assert.equal(typeof out.toSimpleWithDepth(new q.SimpleContext(), 0), 'string');
    assert.ok(q.MathSerializer.parse(q.MathSerializer.stringify(out)).equals(out));
  }
  throwsWith(() => expanded.evaluateToF64(), 'GenericFailure', /^NonNumericalResult/);
  throwsWith(() => expanded.substitute(null), 'ObjectExpected', 'Failed to get property names of given object');
});

test('solverToLatex writes the top node as LaTeX with plain parts', () => {
  assert.equal(E.pow(x, int(2)).solverToLatex(), 'x^{2}');
  assert.equal(E.pi().solverToLatex(), '\\text{unknown}');
});
