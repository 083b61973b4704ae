'use strict';
// A dense exact matrix built from its rows as the sum of an upper
// triangular form and a strictly lower one, which has no special form.
// Elements are Expressions, JavaScript integers or texts to parse.
const { q, int } = require('./helpers');

function element(v) {
  if (typeof v === 'number') return int(v);
  if (typeof v === 'string') return q.parse(v);
  return v;
}

function dense(rows) {
  const n = rows.length;
  const up = [], lo = [];
  for (let i = 0; i < n; i++) for (let j = i; j < n; j++) up.push(element(rows[i][j]));
  for (let i = 0; i < n; i++) for (let j = 0; j <= i; j++) lo.push(i === j ? int(0) : element(rows[i][j]));
  return q.Matrix.upperTriangular(n, up).add(q.Matrix.lowerTriangular(n, lo));
}

module.exports = { dense };
