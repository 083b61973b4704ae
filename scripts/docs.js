'use strict';
// The API reference as static HTML, read from the package's declarations
// (index.d.ts, whose comments come from addon/docs) and the README's
// examples: an index page, a page of the free functions and a page per
// class, each member with its signature, its comment and its tags.
//
//   node scripts/docs.js [folder]    writes the pages into the folder,
//                                    build/docs when none is given
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..');

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// `code` spans of a comment as <code>, the rest escaped.
const inline = (text) => escape(text).replace(/`([^`]+)`/g, '<code>$1</code>');

// A doc comment's body: the description and the tags.
function readComment(block) {
  const lines = block.replace(/^\/\*\*/, '').replace(/\*\/$/, '').split('\n')
    .map((l) => l.replace(/^\s*\* ?/, '').trim());
  const doc = { description: [], params: [], returns: null, throws: [] };
  let current = null;
  for (const line of lines) {
    const tag = /^@(param|returns|throws)\s+(.*)$/.exec(line);
    if (tag) {
      const [, kind, rest] = tag;
      if (kind === 'param') {
        const [, name, text] = /^(\S+)\s*(.*)$/.exec(rest);
        current = { name, text };
        doc.params.push(current);
      } else if (kind === 'throws') {
        current = { text: rest.replace(/^\{QuorvaneError\}\s*/, '') };
        doc.throws.push(current);
      } else {
        current = { text: rest };
        doc.returns = current;
      }
    } else if (current) {
      current.text = `${current.text} ${line}`.trim();
    } else {
      doc.description.push(line);
    }
  }
  // Paragraphs of the description, split at empty lines.
  doc.description = doc.description.join('\n').split(/\n\s*\n/).map((p) => p.replace(/\s+/g, ' ').trim())
    .filter(Boolean);
  return doc;
}

// The declarations as { preamble: [{name, signature, doc}], functions: [...],
// classes: [{name, doc, members: [{name, signature, doc}]}] }.
function readDeclarations(text) {
  const out = { preamble: [], functions: [], classes: [] };
  const pattern = /(\/\*\*[\s\S]*?\*\/)\s*\n((?:export [^\n]*)(?:\n(?!\n)[^\n]*)*)/g;
  let m;
  while ((m = pattern.exec(text))) {
    const doc = readComment(m[1]);
    const body = m[2];
    const fn = /^export declare function (\w+)(\([^\n]*;)/.exec(body);
    const cls = /^export declare class (\w+) \{/.exec(body);
    const other = /^export (?:interface|type) (\w+)/.exec(body);
    if (fn && fn[1] === 'isQuorvaneError') {
      out.preamble.push({ name: fn[1], signature: `function ${fn[1]}${fn[2]}`, doc });
    } else if (fn) {
      out.functions.push({ name: fn[1], signature: `function ${fn[1]}${fn[2]}`, doc });
    } else if (cls) {
      const end = text.indexOf('\n}\n', m.index);
      const classText = text.slice(m.index + m[1].length, end);
      const members = [];
      const memberPattern = /(\/\*\*[\s\S]*?\*\/)\n {2}((?:static )?(?:private )?(\w+)\([^\n]*;)/g;
      let mm;
      while ((mm = memberPattern.exec(classText))) {
        const name = mm[3] === 'constructor' ? 'constructor' : mm[3];
        if (mm[2].startsWith('private constructor')) continue;
        members.push({ name, signature: mm[2], doc: readComment(mm[1]) });
      }
      out.classes.push({ name: cls[1], doc, members });
      pattern.lastIndex = end;
    } else if (other) {
      out.preamble.push({ name: other[1], signature: body.split('\n')[0].replace(/^export /, ''), doc });
    }
  }
  return out;
}

// The fenced examples of the README, each with the heading it stands under.
function readExamples(readme) {
  const examples = [];
  let heading = '';
  const lines = readme.split('\n');
  for (let i = 0; i < lines.length; i++) {
    if (/^#+ /.test(lines[i])) heading = lines[i].replace(/^#+ /, '');
    const open = /^```(\w*)$/.exec(lines[i]);
    if (!open) continue;
    const code = [];
    for (i++; i < lines.length && lines[i] !== '```'; i++) code.push(lines[i]);
    examples.push({ heading, code: code.join('\n') });
  }
  return examples;
}

const STYLE = `body{font:15px/1.5 system-ui,sans-serif;max-width:60rem;margin:2rem auto;padding:0 1rem;color:#222}
code,pre{font:13px/1.45 ui-monospace,monospace;background:#f4f4f4}pre{padding:.6rem;overflow-x:auto}
code{padding:0 .2rem}section.member{border-top:1px solid #ddd;padding-top:.4rem;margin-top:1.2rem}
h3{font-size:1rem;margin:.2rem 0}nav a{margin-right:.6rem}dt{font-weight:600}ul.index{columns:3}`;

function page(title, body) {
  return `<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>${escape(title)} · quorvane</title>` +
    `<style>${STYLE}</style></head>\n<body><nav><a href="index.html">Index</a><a href="functions.html">Functions</a>` +
    `</nav>\n<h1>${escape(title)}</h1>\n${body}</body></html>\n`;
}

function renderDoc(doc) {
  const parts = doc.description.map((p) => `<p>${inline(p)}</p>`);
  if (doc.params.length) {
    parts.push('<dl class="params">', ...doc.params.map((p) => `<dt><code>${escape(p.name)}</code></dt><dd>${inline(p.text)}</dd>`), '</dl>');
  }
  if (doc.returns) parts.push(`<p class="returns"><strong>Returns</strong> ${inline(doc.returns.text)}</p>`);
  for (const t of doc.throws) parts.push(`<p class="throws"><strong>Throws</strong> ${inline(t.text)}</p>`);
  return parts.join('\n');
}

function renderMember(member) {
  return `<section class="member" id="${escape(member.name)}">\n<h3><code>${escape(member.signature)}</code></h3>\n` +
    `${renderDoc(member.doc)}\n</section>\n`;
}

function renderExamples(examples) {
  return examples.map((e) => `<p>From the README, ${escape(e.heading)}:</p>\n<pre><code>${escape(e.code)}</code></pre>`)
    .join('\n');
}

// { 'index.html': text, 'functions.html': text, '<Class>.html': text, ... }
function renderPages(declarations, readme) {
  const { preamble, functions, classes } = readDeclarations(declarations);
  const examples = readExamples(readme);
  const mentioning = (name) => examples.filter((e) => new RegExp(`\\b${name}\\b`).test(e.code));
  const pages = {};
  pages['index.html'] = page('API reference', [
    '<p>The package <code>quorvane</code>: its free functions, its classes and the error they throw.</p>',
    '<h2>Examples</h2>', renderExamples(examples),
    '<h2>Errors</h2>', ...preamble.map(renderMember),
    '<h2>Free functions</h2>', `<p><a href="functions.html">${functions.length} functions</a></p>`,
    '<h2>Classes</h2>', '<ul class="index">',
    ...classes.map((c) => `<li><a href="${c.name}.html">${escape(c.name)}</a></li>`), '</ul>',
  ].join('\n'));
  pages['functions.html'] = page('Free functions', [
    '<ul class="index">', ...functions.map((f) => `<li><a href="#${f.name}">${escape(f.name)}</a></li>`), '</ul>',
    ...functions.map(renderMember),
  ].join('\n'));
  for (const c of classes) {
    const found = mentioning(c.name);
    pages[`${c.name}.html`] = page(c.name, [
      renderDoc(c.doc),
      ...(found.length ? ['<h2>Examples</h2>', renderExamples(found)] : []),
      '<h2>Members</h2>', '<ul class="index">',
      ...c.members.map((m) => `<li><a href="#${escape(m.name)}">${escape(m.name)}</a></li>`), '</ul>',
      ...c.members.map(renderMember),
    ].join('\n'));
  }
  return pages;
}

function writeDocs(folder) {
  const pages = renderPages(fs.readFileSync(path.join(ROOT, 'index.d.ts'), 'utf8'),
    fs.readFileSync(path.join(ROOT, 'README.md'), 'utf8'));
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, text] of Object.entries(pages)) fs.writeFileSync(path.join(folder, name), text);
  return Object.keys(pages);
}

module.exports = { readDeclarations, renderPages, writeDocs };

if (require.main === module) {
  const folder = path.resolve(process.argv[2] || path.join(ROOT, 'build', 'docs'));
  const written = writeDocs(folder);
  console.log(`Wrote ${written.length} pages into ${path.relative(process.cwd(), folder) || '.'}; open index.html.`);
}
