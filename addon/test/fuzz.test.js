'use strict';
// Random hostile calls with a fixed seed and a time budget: every exported
// function and every member of every class (found by walking the exports,
// so classes added later are covered too) gets wrong types, missing and
// extra arguments and wrong receivers; `parse` gets random texts and
// `MathSerializer.parse` random JSON. The process must survive, and every
// thrown value must be an Error with a `code`, except the fixed error of
// calling a class that has no constructor.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, callables } = require('./helpers');

const BUDGET_MS = 2000;
const NO_CONSTRUCTOR = 'Class contains no `constructor`, can not new it!';

// xorshift32: the same sequence on every run.
function rng(seed) {
  let s = seed >>> 0 || 1;
  const next = () => {
    s ^= s << 13;
    s ^= s >>> 17;
    s ^= s << 5;
    return (s >>> 0) / 4294967296;
  };
  return { next, int: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)] };
}

function checkThrown(err, what) {
  assert.ok(err instanceof Error, `${what}: threw a non-Error ${String(err)}`);
  if (err.message === NO_CONSTRUCTOR) return;
  assert.equal(typeof err.code, 'string', `${what}: ${err.message}`);
}

test('hostile arguments and receivers for every export and member', () => {
  const r = rng(14);
  const sparse = [x];
  sparse.length = 2 ** 32 - 1;
  const instances = [x, q.parse('x^2 + 1'), E.identityMatrix(3), new q.Symbol('y'), new q.SimpleContext(),
    new q.EvalContext(), new q.LaTeXContext(), new q.Parser(new q.ParserConfig())];
  const values = () => [undefined, null, true, 0, -1, 1.5, NaN, Infinity, -Infinity, 2 ** 53, -(2 ** 63), 2 ** 64,
    2 ** 32 + 5, 1e300, 'x', '', 'x'.repeat(r.int(5000)), '(((', Symbol('s'), 10n, () => x, {}, [], [x, x], [1, 'a'],
    sparse, { x }, Object.create(null), new Proxy({}, {}), ...instances];
  const all = callables();
  const deadline = Date.now() + BUDGET_MS;
  let calls = 0;
  // Every callable once with random arguments, then random ones until the
  // budget is spent.
  for (let i = 0; i < all.length || Date.now() < deadline; i++) {
    const { name, fn, self, construct } = i < all.length ? all[i] : r.pick(all);
    const pool = values();
    const args = Array.from({ length: r.int(5) }, () => r.pick(pool));
    const receiver = self !== undefined && r.next() < 0.8 ? self : r.pick(pool);
    try {
      if (construct && r.next() < 0.5) new fn(...args);
      else fn.apply(receiver, args);
    } catch (err) {
      checkThrown(err, `${name}(${args.map((a) => typeof a).join(', ')})`);
    }
    calls++;
    if (calls > 200000) break;
  }
  assert.ok(calls >= all.length);
});

test('random texts in every notation and random JSON documents', () => {
  const r = rng(41);
  const pieces = ['x', 'y', '2', '0', '-', '+', '*', '/', '^', '(', ')', '[', ']', '{', '}', ',', '=', '<', '!', '.', '1e999',
    'sin', 'sqrt', '\\frac', '\\sqrt{', 'Sin[', 'pi', 'I', 'E', ' ', '_', '|', '\'', '"', '\\', 'ℝ', '∑', '\u0000',
    '9999999999999999999999', '0.5', ':', ';', '...', '∞', 'x^x^x^x', '((((((((((', '))))))'];
  const config = new q.ParserConfig();
  const parsers = [(t) => q.parse(t), (t) => new q.Parser(config).parse(t)];
  const jsonPieces = ['{', '}', '[', ']', ',', ':', '"type"', '"Add"', '"Number"', '"value"', '"terms"', '1', '-0', '1e400',
    'null', 'true', '"x"', '"Symbol"', '"name"', '"Pow"', '"base"', '"exponent"', ' ', '"\\u0000"', '"\\ud800"', '18446744073709551616'];
  const deadline = Date.now() + BUDGET_MS;
  for (let i = 0; i < 200 || Date.now() < deadline; i++) {
    const text = Array.from({ length: 1 + r.int(30) }, () => r.pick(pieces)).join('');
    for (const parse of parsers) {
      try {
        const e = parse(text);
        e.simplify().toSimpleWithDepth(new q.SimpleContext(), 0);
      } catch (err) {
        checkThrown(err, `parse ${JSON.stringify(text)}`);
      }
    }
    const json = Array.from({ length: 1 + r.int(40) }, () => r.pick(jsonPieces)).join('');
    try {
      q.MathSerializer.parse(json);
    } catch (err) {
      checkThrown(err, `MathSerializer.parse ${json}`);
    }
    if (i > 100000) break;
  }
});
