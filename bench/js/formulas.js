'use strict';
// The benchmark corpus: 10,000 deterministic formulas made of polynomials,
// products and trigonometric terms.
const COUNT = 10000;

function formulas(count = COUNT) {
  let seed = 12345;
  const next = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const vars = ['x', 'y', 'z'];
  const term = () => {
    const c = 1 + next(9);
    const v = vars[next(3)];
    switch (next(4)) {
      case 0: return `${c}*${v}^${1 + next(4)}`;
      case 1: return `${c}*${v}*${vars[next(3)]}`;
      case 2: return `sin(${v})^2 + cos(${v})^2`;
      default: return `(${v} + ${c})^2`;
    }
  };
  const out = [];
  for (let i = 0; i < count; i++) out.push(`${term()} + ${term()} - ${term()}`);
  return out;
}

module.exports = { COUNT, formulas };
