'use strict';
// The static archives of GMP and MPFR with position-independent code that
// the prebuilt addon links in (Debian's libgmp.a and libmpfr.a are built
// for executables and cannot go into a shared module). Each is built once
// into build/static-libraries/<source>-<version>/ from the Debian source
// package of the installed -dev package, the very version whose headers the
// engine compiles against. apt fetches the sources from the archives the
// system's apt already uses, into a private state folder, and checks them
// against the archive's signed indices; dpkg-source checks them again and
// applies Debian's patches.
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT } = require('./toolchain');

const FOLDER = path.join(ROOT, 'build', 'static-libraries');

// The -dev packages whose sources are built, in build order (MPFR is
// configured against the GMP built before it), with each library's
// configure options, its archives in link order and the folders that hold
// the library (the rest, tests and documentation, is left out).
const LIBRARIES = [
  {
    dev: 'libgmp-dev',
    // Fat: the code for every x86-64 processor, chosen when the library
    // loads, rather than for the processor of the build machine alone.
    configure: () => ['--enable-cxx', '--enable-fat'],
    archives: ['libgmpxx.a', 'libgmp.a'],
    parts: ['mpn', 'mpz', 'mpq', 'mpf', 'printf', 'scanf', 'rand', 'cxx'],
  },
  {
    dev: 'libmpfr-dev',
    configure: (built) => [`--with-gmp=${built.gmp}`],
    archives: ['libmpfr.a'],
    parts: ['src'],
  },
];

function step(what, cmd, args, opts = {}) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', maxBuffer: 256 << 20, ...opts });
  if (r.error || r.status !== 0) {
    const output = `${r.stdout || ''}${r.stderr || ''}`.trim().split('\n').slice(-30).join('\n');
    throw new Error(`${what} failed (${[cmd, ...args].join(' ')}): ${r.error ? r.error.message : output}`);
  }
  return r.stdout;
}

// The source package and version of an installed binary package.
function sourceOf(dev) {
  const r = spawnSync('dpkg-query', ['-W', '-f=${source:Package} ${source:Version}', dev], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`${dev} is not installed: the prebuilt addon is built from its sources`);
  const [name, version] = r.stdout.trim().split(' ');
  return { name, version };
}

// The system's apt sources as source-package sources, in `dir`.
function sourceLists(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const etc = '/etc/apt';
  const files = [path.join(etc, 'sources.list')];
  const parts = path.join(etc, 'sources.list.d');
  if (fs.existsSync(parts)) files.push(...fs.readdirSync(parts).map((f) => path.join(parts, f)));
  for (const file of files.filter((f) => fs.existsSync(f))) {
    const text = fs.readFileSync(file, 'utf8');
    const name = path.basename(file);
    if (name.endsWith('.sources')) {
      fs.writeFileSync(path.join(dir, name), text.replace(/^Types:.*$/gm, 'Types: deb-src'));
    } else if (name.endsWith('.list')) {
      const lines = text.split('\n').filter((l) => /^deb\s/.test(l)).map((l) => l.replace(/^deb\s/, 'deb-src '));
      fs.writeFileSync(path.join(dir, name), lines.join('\n') + '\n');
    }
  }
}

// Unpacks the Debian sources of `source` into `into`, returns its folder.
function fetchSources(source, into) {
  const apt = path.join(FOLDER, 'apt');
  const lists = path.join(apt, 'lists');
  fs.mkdirSync(path.join(lists, 'partial'), { recursive: true });
  fs.mkdirSync(path.join(apt, 'cache', 'archives', 'partial'), { recursive: true });
  sourceLists(path.join(apt, 'sources'));
  const options = ['-q', '-o', 'Dir::Etc::SourceList=/dev/null', '-o', `Dir::Etc::SourceParts=${path.join(apt, 'sources')}`,
    '-o', `Dir::State::Lists=${lists}`, '-o', `Dir::Cache=${path.join(apt, 'cache')}`];
  const found = () => spawnSync('apt-get', [...options, '--print-uris', 'source', `${source.name}=${source.version}`],
    { encoding: 'utf8' }).status === 0;
  if (!found()) {
    // An archive without source packages (a third party's) fails its part
    // of the update; what counts is that the package is found after it.
    const update = spawnSync('apt-get', [...options, 'update'], { encoding: 'utf8' });
    if (!found()) {
      throw new Error(`apt finds no source package ${source.name} ${source.version}: ${update.stderr || update.error}`);
    }
  }
  fs.mkdirSync(into, { recursive: true });
  step(`apt-get source ${source.name}`, 'apt-get', [...options, 'source', '--download-only',
    `${source.name}=${source.version}`], { cwd: into });
  const dsc = fs.readdirSync(into).find((f) => f.endsWith('.dsc'));
  const folder = path.join(into, 'source');
  step(`dpkg-source -x ${dsc}`, 'dpkg-source', ['-x', dsc, folder], { cwd: into });
  return folder;
}

// Configures, builds and installs one library into `prefix`.
function build(library, source, prefix, built) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), `quorvane-${source.name}-`));
  try {
    const folder = fetchSources(source, work);
    // Debian's sources leave out GMP's manual, which the configure script
    // of the release still names; the manual is not built.
    if (source.name === 'gmp') {
      fs.mkdirSync(path.join(folder, 'doc'), { recursive: true });
      fs.writeFileSync(path.join(folder, 'doc', 'Makefile.in'), '');
    }
    const launcher = process.env.CMAKE_CXX_COMPILER_LAUNCHER ? `${process.env.CMAKE_CXX_COMPILER_LAUNCHER} ` : '';
    step(`configure of ${source.name}`, path.join(folder, 'configure'), ['--disable-shared', '--enable-static',
      '--with-pic', `--prefix=${prefix}`, `CC=${launcher}gcc`, `CXX=${launcher}g++`, ...library.configure(built)],
    { cwd: folder });
    const subdirs = `SUBDIRS=${library.parts.join(' ')}`;
    const jobs = `-j${os.cpus().length}`;
    if (library.parts.length === 1) {
      step(`make of ${source.name}`, 'make', [jobs, '-C', library.parts[0], 'install'], { cwd: folder });
    } else {
      step(`make of ${source.name}`, 'make', [jobs, subdirs], { cwd: folder });
      step(`make install of ${source.name}`, 'make', [subdirs, 'install'], { cwd: folder });
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// The archives to link, in link order, building those not built yet.
function staticLibraries() {
  const archives = [];
  const built = {};
  for (const library of LIBRARIES) {
    const source = sourceOf(library.dev);
    const prefix = path.join(FOLDER, `${source.name}-${source.version.replace(/[^\w.+-]/g, '_')}`);
    const done = path.join(prefix, 'built');
    if (!fs.existsSync(done)) {
      console.log(`Building ${source.name} ${source.version} from its Debian sources as a static library with ` +
        'position-independent code, once, for the prebuilt addon (a few minutes)...');
      fs.rmSync(prefix, { recursive: true, force: true });
      build(library, source, prefix, built);
      fs.writeFileSync(done, '');
    }
    built[source.name] = prefix;
    archives.unshift(...library.archives.map((a) => path.join(prefix, 'lib', a)));
  }
  return archives;
}

module.exports = { staticLibraries };

if (require.main === module) console.log(staticLibraries().join('\n'));
