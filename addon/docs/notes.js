'use strict';
// Short notes of the members of classes that pending.js still lists (see
// index.js); each gives way to a full comment in the class's own file.
module.exports = {
};
