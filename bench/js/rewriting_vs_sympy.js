'use strict';
// Quorvane's expansion, factoring and collection against SymPy on the same
// inputs, in one run. SymPy is skipped when python3 cannot import it.
const path = require('path');
const q = require('../..');
const { bestMs, sympyTimes, printComparison } = require('./timing');

const E = q.Expression;
const int = (n) => E.integer(n);
const sym = (name) => q.symbol(name);

const x = sym('x');
const y = sym('y');
const common = E.add(Array.from({ length: 100 }, (_, i) => E.mul([int(6 * (i + 1)), x, y, sym(`v${i + 1}`)])));
const monomials = Array.from({ length: 50 }, (_, i) => E.mul([E.pow(x, int((i % 7) + 1)), sym(`y${Math.floor(i / 7)}`)]));
const terms = Array.from({ length: 1000 }, (_, k) => E.mul([int((k % 13) - 6), monomials[k % 50]]));
const fourTermPower = q.parse('(x+y+z+1)^10');
const productOfPowers = q.parse('(x+1)^10*(y+1)^10');

const ours = {
  'expand-four-term-power': bestMs(() => fourTermPower.expand(), 5),
  'expand-product-of-powers': bestMs(() => productOfPowers.expand(), 5),
  'factor-common-factor': bestMs(() => common.factor(), 5),
  'collect-terms': bestMs(() => E.add(terms), 3),
};

const sympy = sympyTimes(path.join(__dirname, '..', 'peers', 'rewriting_sympy.py'));
printComparison('rewriting', ours, sympy, 26);
