// Written by scripts/declarations.js from the addon's registration tables;
// run `npm run declarations` after changing the bindings instead of editing.
// The declarations of the ES module entry, index.mjs.
import * as quorvane from './index.js';

export * from './index.js';
export default quorvane;
