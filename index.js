'use strict';
// The package entry: the native addon, prebuilt or built by `npm install`
// into build/, as the JavaScript layer of bindings.js presents it.
module.exports = require('./bindings').loadPackage(__dirname);
