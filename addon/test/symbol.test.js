'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const S = q.Symbol;

test('symbols compare by name bytes and kind', () => {
  assert.ok(new S('x').equals(S.scalar('x')));
  assert.ok(!S.matrix('x').equals(new S('x')));
  assert.ok(!new S('x').equals(new S('X')));
  assert.equal(new S('').name(), '');
  assert.equal(new S('αβ').name(), 'αβ');
  const clone = S.operator('H').cloneValue();
  assert.ok(clone.equals(S.operator('H')));
});

test('symbol kinds and commutativity', () => {
  assert.ok(new S('x').symbolType().equals(new q.SymbolType()));
  for (const make of [S.matrix, S.operator, S.quaternion]) {
    const s = make('A');
    assert.ok(!s.symbolType().equals(new q.SymbolType()));
    assert.equal(s.commutativity().canSort(), false);
  }
  const a = new S('a').commutativity();
  assert.ok(a.equals(new S('b').commutativity()));
  assert.ok(a.cloneValue().equals(a));
  assert.ok(q.symbol('x').asSymbol().symbolType().equals(new q.SymbolType()));
});

test('symbol() takes its name unchanged', () => {
  assert.equal(q.symbol('a b').asSymbol().name(), 'a b');
  assert.equal(q.symbol('').asSymbol().name(), '');
});

test('symbols() reads ranges and lists', () => {
  const names = (text) => q.symbols(text).map((e) => e.asSymbol().name());
  const cases = [
    ['x:3', ['x0', 'x1', 'x2']],
    ['x1:3', ['x1', 'x2']],
    ['x5:3', []],
    ['x:0', []],
    [':2', ['0', '1']],
    ['x:+2', ['x0', 'x1']],
    ['x01:3', ['x1', 'x2']],
    ['x1a:3', ['x0', 'x1', 'x2']],
    ['x\u00b2:2', ['x0', 'x1']],
    ['\u03b11:3', ['\u03b11', '\u03b12']],
    ['a, b ,c', ['a', 'b', 'c']],
    ['a b, c', ['a b', 'c']],
    ['x\ty', ['x\ty']],
    ['  x   y ', ['x', 'y']],
    ['\u00a0x,\u2003y', ['x', 'y']],
  ];
  for (const [text, want] of cases) assert.deepEqual(names(text), want, text);
});

test('symbols() refuses malformed input with InvalidArg', () => {
  const range = "Range syntax must be 'prefix:count' (e.g., 'x0:3')";
  const empty = 'No symbol names provided - input string is empty or contains only whitespace';
  const cases = [
    ['x:', "Range end '' must be a number"],
    ['x:-2', "Range end '-2' must be a number"],
    ['x: 3', "Range end ' 3' must be a number"],
    ['x:18446744073709551616', "Range end '18446744073709551616' must be a number"],
    ['a:b:c', range],
    ['', empty],
    ['   ', empty],
    [' , , ', empty],
  ];
  for (const [text, message] of cases) throwsWith(() => q.symbols(text), 'InvalidArg', message);
  throwsWith(() => q.symbols(3), 'StringExpected', /number 3/);
});
