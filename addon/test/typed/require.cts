// The CommonJS side of the declarations: `require` gives the same types.
import q = require('quorvane');

const x: q.Symbol = new q.Symbol('x');
const square: q.Expression = q.parse('x^2');
if (!square.derivative(x).equals(q.parse('2*x'))) throw new Error('failed: derivative');
console.log('typed require passed');
