'use strict';
// The package entry: the native addon built by `npm install` into build/,
// as the JavaScript layer of bindings.js presents it.
const path = require('path');

module.exports = require('./bindings').load(path.join(__dirname, 'build', 'quorvane_node.node'));
