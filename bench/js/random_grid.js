'use strict';
// The same deterministic n × n grid of values in [-1, 1) for every library
// a matrix comparison times (a linear congruential sequence from `seed`).
function randomGrid(n, seed) {
  let s = seed;
  const next = () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
  return Array.from({ length: n }, () => Array.from({ length: n }, () => 2 * next() - 1));
}

module.exports = { randomGrid };
