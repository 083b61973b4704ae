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

// Every exported function and every member of every class, found by
// walking the exports so that classes added later are covered too: each
// with its display name, the function and, for free functions and static
// members, the receiver to call it on; classes are listed with
// `construct`.
function callables() {
  const out = [];
  for (const [name, value] of Object.entries(q)) {
    if (typeof value !== 'function') continue;
    if (value.prototype && Object.getOwnPropertyNames(value.prototype).length > 1) {
      out.push({ name, fn: value, construct: true });
      for (const member of Object.getOwnPropertyNames(value)) {
        if (typeof value[member] === 'function') out.push({ name: `${name}.${member}`, fn: value[member], self: value });
      }
      for (const member of Object.getOwnPropertyNames(value.prototype)) {
        if (member !== 'constructor') out.push({ name: `${name}#${member}`, fn: value.prototype[member], cls: value });
      }
    } else {
      out.push({ name, fn: value, self: q });
    }
  }
  return out;
}

module.exports = { ADDON, q, E, x, y, int, throwsWith, callables };
