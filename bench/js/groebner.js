'use strict';
// Gröbner bases through groebnerBasis against SymPy on cyclic-4 and
// katsura-4, in grevlex and lex, in one run. SymPy is skipped when python3
// cannot import it.
const path = require('path');
const q = require('../..');
const { bestMs, sympyTimes, printComparison } = require('./timing');

const cyclic4 = ['x + y + z + t', 'x*y + y*z + z*t + t*x', 'x*y*z + y*z*t + z*t*x + t*x*y', 'x*y*z*t - 1'].map(q.parse);
const katsura4 = [
  'u0 + 2*u1 + 2*u2 + 2*u3 + 2*u4 - 1',
  'u0^2 + 2*u1^2 + 2*u2^2 + 2*u3^2 + 2*u4^2 - u0',
  '2*u0*u1 + 2*u1*u2 + 2*u2*u3 + 2*u3*u4 - u1',
  'u1^2 + 2*u0*u2 + 2*u1*u3 + 2*u2*u4 - u2',
  '2*u0*u3 + 2*u1*u2 + 2*u1*u4 - u3',
].map(q.parse);
const xyzt = ['x', 'y', 'z', 't'];
const us = ['u0', 'u1', 'u2', 'u3', 'u4'];

const ours = {
  'cyclic4-grevlex': bestMs(() => q.groebnerBasis(cyclic4, xyzt, 'grevlex'), 20),
  'cyclic4-lex': bestMs(() => q.groebnerBasis(cyclic4, xyzt, 'lex'), 20),
  'katsura4-grevlex': bestMs(() => q.groebnerBasis(katsura4, us, 'grevlex'), 5),
  'katsura4-lex': bestMs(() => q.groebnerBasis(katsura4, us, 'lex'), 1),
};

const sympy = sympyTimes(path.join(__dirname, '..', 'peers', 'groebner_sympy.py'));
printComparison('Gröbner bases', ours, sympy, 18);
