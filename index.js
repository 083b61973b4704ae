'use strict';
// The package entry: the native addon built by `npm install` into build/.
const path = require('path');

module.exports = require(path.join(__dirname, 'build', 'quorvane_node.node'));
