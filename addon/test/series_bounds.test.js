'use strict';
// Series at their order bound and past their work bounds: each call runs
// in a child process under a limit on its CPU time that stops a hang, and
// reports what it returned and the memory the process reached.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, runGuarded } = require('./helpers');
const MEMORY_LIMIT_BYTES = 1024 * 1024 * 1024;

// Runs `body` (a function body that sees q and x and returns a JSON-able
// value) in a child; returns that value.
function inChild(body) {
  const script = `const q = require(${JSON.stringify(ADDON)}); const x = new q.Symbol('x');
    const at = (e, p, n) => q.parse(e).taylorSeries(x, q.parse(p), n).format();
    const coefficients = (e, p, n) => q.parse(e).powerSeriesCoefficients(x, q.parse(p), n).map((c) => c.format());
    const refusal = (f) => { try { f(); return 'ok'; } catch (err) { return err.code + ': ' + err.message; } };
    const value = (() => { ${body} })();
    process.stdout.write(JSON.stringify({ value, rss: process.memoryUsage().rss }));`;
  const { value, rss } = JSON.parse(runGuarded(['-e', script], { what: body }));
  assert.ok(rss < MEMORY_LIMIT_BYTES, `${rss} bytes: ${body}`);
  return value;
}

test('series with rational coefficients are built at the order bound', () => {
  const tan = inChild("const c = coefficients('tan(x)', '0', 1000); return [c.length, c[3], c[999].length > 100, c[1000]];");
  assert.deepEqual(tan, [1001, '\\frac{1}{3}', true, '0']);
  const sinc = inChild("return [at('sin(x)/x', '0', 1000).startsWith('1 + '), coefficients('sin(x)/x', '0', 1000)[2]];");
  assert.deepEqual(sinc, [true, '\\frac{-1}{6}']);
  const expSin = inChild("const s = at('exp(sin(x))', '0', 1000); return [s.startsWith('1 + x'), s.includes('x^{1000}')];");
  assert.deepEqual(expSin, [true, true]);
});

test('series without a Taylor expansion or past a work bound stay unevaluated', () => {
  const essential = inChild("return coefficients('exp(1/x)', '0', 1000).filter((c) => !c.startsWith('taylor_coefficient(')).length;");
  assert.equal(essential, 0);
  const cases = [
    // the products of the rational series outgrow their work bound
    ["at('tan(tan(tan(x)))', '0', 1000)", 'taylor_series('],
    ["coefficients('tan(tan(tan(x)))', '0', 1000)[5]", 'taylor_coefficient('],
    // repeated differentiation about a point with symbolic values
    ["at('exp(sin(x))', '1', 1000)", 'taylor_series('],
    ["coefficients('exp(sin(x))', '1', 1000)[1000]", 'taylor_coefficient('],
    // the division of symbolic coefficients of a removable singularity
    ["at('(sin(x) - sin(1))/sin(x - 1)', '1', 1000)", 'taylor_series('],
  ];
  for (const [call, start] of cases) assert.ok(inChild(`return ${call};`).startsWith(start), call);
  // Below those bounds the same series are built.
  assert.ok(inChild("return at('tan(tan(tan(x)))', '0', 200);").startsWith('x + '));
  assert.ok(inChild("return at('(sin(x) - sin(1))/sin(x - 1)', '1', 100);").startsWith('\\cos(1)'));
});

test('orders past the bound are refused before any work', () => {
  const refusals = inChild(`return [
    refusal(() => q.parse('tan(x)').powerSeriesCoefficients(x, q.parse('0'), 1001)),
    refusal(() => q.parse('exp(sin(x))').taylorSeries(x, q.parse('0'), 1001)),
  ];`);
  for (const r of refusals) assert.equal(r, 'InvalidArg: The count must be a whole number from 0 to 1000, got 1001');
});
