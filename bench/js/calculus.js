'use strict';
// Differentiation through the addon beside the JavaScript libraries a Node
// user would pick instead: d/dx of sin(cos(…(x))) 50 deep and of
// (x+1)(x+2)…(x+100). Prints the time of one task and the ratio
// peer / Quorvane. A peer that fails or is missing is reported and skipped.
const q = require('../..');

const { perTask } = require('./timing');

let chain = 'x';
for (let k = 0; k < 50; k++) chain = `${k % 2 ? 'cos' : 'sin'}(${chain})`;
const product = Array.from({ length: 100 }, (_, k) => `(x+${k + 1})`).join('*');
const tasks = [['chain of 50 calls', chain], ['product of 100 factors', product]];

const peers = [
  ['mathjs', () => {
    const math = require('mathjs');
    return (text) => () => math.derivative(text, 'x', { simplify: false });
  }],
  ['nerdamer', () => {
    const nerdamer = require('nerdamer');
    require('nerdamer/Calculus');
    return (text) => () => nerdamer.diff(text, 'x');
  }],
  ['algebrite', () => {
    const Algebrite = require('algebrite');
    return (text) => () => Algebrite.run(`d(${text},x)`);
  }],
];

const x = new q.Symbol('x');
for (const [name, text] of tasks) {
  const e = q.parse(text);
  const ours = perTask(() => e.derivative(x));
  console.log(`${name}: quorvane ${ours.toFixed(4)} ms`);
  for (const [peer, load] of peers) {
    try {
      const make = load();
      const t = perTask(make(text));
      console.log(`  ${peer} ${t.toFixed(4)} ms (${(t / ours).toFixed(1)}x)`);
    } catch (err) {
      console.log(`  ${peer} skipped: ${err.message.split('\n')[0]}`);
    }
  }
}
