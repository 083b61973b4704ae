'use strict';
// h_solve through the addon beside the JavaScript libraries a Node user
// would pick instead: 2x² − 3x − 5 = 0 by the quadratic solver, plus the
// system x + 2y + 3z = 14, 2x − y + z = 3, 3x + y − 2z = −1 as
// inverse(A)·b. Prints the time of one task and the ratio peer / Quorvane.
// A peer that fails or is missing is reported and skipped.
const q = require('../..');

const A = [[1, 2, 3], [2, -1, 1], [3, 1, -2]];
const b = [14, 3, -1];
const { perTask } = require('./timing');

function quorvane() {
  const x = new q.Symbol('x');
  const equation = q.parse('2x^2 - 3x - 5');
  const solver = new q.QuadraticSolver();
  const matrix = typeof q.NumericMatrix === 'function' && typeof q.NumericMatrix.fromFlat === 'function'
    ? q.NumericMatrix.fromFlat(3, 3, A.flat()) : null;
  const rhs = matrix ? q.NumericMatrix.fromFlat(3, 1, b) : null;
  const note = matrix ? '' : '  (quadratic only: NumericMatrix is not bound yet)';
  return [() => {
    solver.solve(equation, x);
    if (matrix) matrix.inverse().multiply(rhs);
  }, note];
}

const peers = [
  ['mathjs', () => {
    const math = require('mathjs');
    return () => {
      math.polynomialRoot(-5, -3, 2);
      math.multiply(math.inv(A), b);
    };
  }],
  ['nerdamer', () => {
    const nerdamer = require('nerdamer');
    require('nerdamer/Solve');
    return () => {
      nerdamer.solve('2x^2-3x-5=0', 'x');
      nerdamer.solveEquations(['x+2y+3z=14', '2x-y+z=3', '3x+y-2z=-1']);
    };
  }],
  ['algebrite', () => {
    const Algebrite = require('algebrite');
    return () => {
      Algebrite.run('roots(2x^2-3x-5)');
      Algebrite.run('dot(inv([[1,2,3],[2,-1,1],[3,1,-2]]),[14,3,-1])');
    };
  }],
];

const [ours, note] = quorvane();
const oursMs = perTask(ours);
console.log('h_solve (one quadratic and one 3x3 system)');
console.log(`quorvane     ${(oursMs * 1000).toFixed(2).padStart(10)} µs${note}`);
for (const [name, make] of peers) {
  try {
    const ms = perTask(make());
    console.log(`${name.padEnd(12)} ${(ms * 1000).toFixed(2).padStart(10)} µs  ratio ${(ms / oursMs).toFixed(1)}x`);
  } catch (err) {
    console.log(`${name.padEnd(12)} n/a  (${err.message})`);
  }
}
