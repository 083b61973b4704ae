'use strict';
// The classes whose comments are not yet written out in this folder, and
// `functions` for the free functions: the checks of the comments pass over
// them, and their members get a note made from the name. Every class is
// written out; a class added to the bindings without comments is listed
// here until they are, and the test then holds it to the rules of index.js.
module.exports = [];
