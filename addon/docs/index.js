'use strict';
// The comments of the package's declarations, kept as data: one file per
// class or area in this folder, each a map from a key to its comment, so
// that the comments of different classes are written apart.
//
// Keys: `name` for a free function or a class, `Class.member` for a static
// member, `Class#member` for an instance member, `new Class` for a
// constructor. A comment is the body of a doc comment: what the member
// computes and what it gives when it cannot (null, an empty matrix, an
// unevaluated call, 0), then one tag a line:
//
//   @param name   what the parameter is, for each parameter
//   @returns      what comes back (not for a member that returns nothing)
//   @throws Code  when the error of that `code` is thrown, naming the
//                 error variant its message carries
//
// Members registered with the same native function as another say so and
// name it. pending.js lists the classes (and `functions`, the free
// functions) whose comments are not yet written out; their members get a
// note made from the name, and the checks of
// addon/test/declarations.test.js pass over them. Comments that several
// classes of one shape share are made by the helpers of shapes/.
const fs = require('fs');
const path = require('path');

function load() {
  const docs = {};
  for (const file of fs.readdirSync(__dirname).filter((f) => f.endsWith('.js')).sort()) {
    if (file === 'index.js' || file === 'pending.js') continue;
    for (const [key, text] of Object.entries(require(path.join(__dirname, file)))) {
      if (key in docs) throw new Error(`${key}: commented in two files of addon/docs`);
      docs[key] = text;
    }
  }
  return docs;
}

module.exports = { DOCS: load(), PENDING: new Set(require('./pending')) };
