'use strict';
// Shared helpers of the addon tests.
const assert = require('node:assert/strict');
const q = require('../..');

// Asserts that fn throws an Error with this code and message.
function throwsWith(fn, code, message) {
  assert.throws(fn, (err) => {
    assert.ok(err instanceof Error);
    assert.equal(err.code, code);
    if (message instanceof RegExp) assert.match(err.message, message);
    else assert.equal(err.message, message);
    return true;
  });
}

const E = q.Expression;
const x = q.symbol('x');
const y = q.symbol('y');
const int = (n) => E.integer(n);

module.exports = { q, E, x, y, int, throwsWith };
