'use strict';
// solveOde on dy/dx = x·y, x + y, y·sin(x), −2y + exp(x), x·y + x, y and
// cos(x)·y², all seven per call, beside SymPy's dsolve on the same
// equations. No JavaScript library solves ODEs; SymPy is skipped when
// python3 cannot import it.
const path = require('path');
const q = require('../..');
const { bestMs, sympyTimes, printComparison } = require('./timing');

const x = new q.Symbol('x');
const y = new q.Symbol('y');
const equations = ['x*y', 'x + y', 'y*sin(x)', '-2*y + exp(x)', 'x*y + x', 'y', 'cos(x)*y^2'].map((f) => q.parse(f));

const ours = { 'registry-seven': bestMs(() => equations.forEach((f) => f.solveOde(y, x)), 200) };
printComparison('first-order ODEs', ours, sympyTimes(path.join(__dirname, '..', 'peers', 'ode_sympy.py')), 16);
