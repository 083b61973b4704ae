'use strict';
// Shared helpers of the addon tests.
const assert = require('node:assert/strict');
// The addon under test: the package's own, or the one QUORVANE_ADDON names
// (the sanitizer build of `npm run test:sanitize`).
const ADDON = process.env.QUORVANE_ADDON || require.resolve('../..');
const q = require(ADDON);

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

module.exports = { ADDON, q, E, x, y, int, throwsWith };
