'use strict';
// The standard polynomial systems of the Gröbner-basis benchmarks, parsed:
// { polynomials, variables, texts }, the texts being the polynomials as
// written, which the peers parse in their own syntax. The package that
// parses them is this tree's unless another is given (a build of an
// earlier commit).

// katsura-n in u0 … un: u0 + 2·Σ uᵢ = 1 and, for m = 0 … n−1,
// Σ over l = −n … n of u|l|·u|m−l| = um.
function katsura(n, q = require('../..')) {
  const names = Array.from({ length: n + 1 }, (_, i) => `u${i}`);
  const u = (k) => (Math.abs(k) <= n ? names[Math.abs(k)] : null);
  const texts = [[names[0], ...names.slice(1).map((v) => `2*${v}`), '-1'].join(' + ')];
  for (let m = 0; m < n; m++) {
    const products = [];
    for (let l = -n; l <= n; l++) {
      const a = u(l), b = u(m - l);
      if (a && b) products.push(`${a}*${b}`);
    }
    texts.push(`${products.join(' + ')} - ${names[m]}`);
  }
  return { polynomials: texts.map(q.parse), variables: names, texts };
}

// cyclic-n in x0 … x(n−1): for k = 1 … n−1 the sum over i of the products
// of k cyclically consecutive variables from xi on, and x0·…·x(n−1) − 1.
function cyclic(n, q = require('../..')) {
  const names = Array.from({ length: n }, (_, i) => `x${i}`);
  const texts = [];
  for (let k = 1; k < n; k++) {
    const terms = [];
    for (let i = 0; i < n; i++) terms.push(Array.from({ length: k }, (_, j) => names[(i + j) % n]).join('*'));
    texts.push(terms.join(' + '));
  }
  texts.push(`${names.join('*')} - 1`);
  return { polynomials: texts.map(q.parse), variables: names, texts };
}

// The arguments of Giac's gbasis for a system in the order 'lex' or
// 'grevlex' (Giac's plex and revlex).
function giacGroebnerArguments({ texts, variables }, order) {
  return `[${texts.join(', ')}], [${variables.join(', ')}], ${order === 'lex' ? 'plex' : 'revlex'}`;
}

module.exports = { katsura, cyclic, giacGroebnerArguments };
