// Typesets the formula pictures: reads every *.tsv beside this script (one per
// area: formulas.tsv, settwo.tsv, ...; columns picture name, output file, TeX) and writes one self-contained SVG per row into resources/pictures/formulas/,
// then brings the formulas' block of resources/pictures.txt up to date.
//
// The SVGs are committed, so building the program never needs Node. Run through
// scripts/typeset (npm ci + this script).
//
// Output is kept within what Qt's SVG Tiny 1.2 renderer draws: glyphs are plain
// <path>s (no fontCache, so no <use>/<defs>), colours are literal black instead of
// currentColor, sizes are in pixels, and MathJax's CSS and data attributes are dropped.

import {createRequire} from 'node:module';
import {readFileSync, writeFileSync, mkdirSync, readdirSync, unlinkSync} from 'node:fs';
import {dirname, join, basename} from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const {mathjax} = require('mathjax-full/js/mathjax.js');
const {TeX} = require('mathjax-full/js/input/tex.js');
const {SVG} = require('mathjax-full/js/output/svg.js');
const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');
const {AllPackages} = require('mathjax-full/js/input/tex/AllPackages.js');

const here = dirname(fileURLToPath(import.meta.url));
const resources = dirname(here);
const outDir = join(resources, 'pictures', 'formulas');
const aliases = join(resources, 'pictures.txt');

// The formula panel's picture canvas (the smaller of the sets' canvases): every
// picture is that size, the formula centred in it with a blank margin, as large as
// fits but never above EM_PX per em (twice the panel's 12-pixel body text). The
// picture is rendered at the screen's scale factor, so it stays sharp.
const CANVAS_W = 188;
const CANVAS_H = 100;
const MARGIN_PX = 4;
const EM_PX = 24;
const INK = '#000000';
const MARK = 'Typeset by scripts/typeset';

const BEGIN = '# begin formulas (written by scripts/typeset from resources/typeset/*.tsv)';
const END = '# end formulas';

function readOneTable(table) {
    const rows = [];
    const lines = readFileSync(table, 'utf8').split(/\r?\n/);
    lines.forEach((line, i) => {
        if (!line.trim() || line.trimStart().startsWith('#')) return;
        const cols = line.split('\t');
        if (cols.length !== 3) {
            throw new Error(`${basename(table)}:${i + 1}: expected 3 tab-separated columns, got ${cols.length}`);
        }
        const [name, given, tex] = cols.map((c) => c.trim());
        // Every output goes to pictures/formulas/ under its plain file name.
        const file = basename(given);
        if (!/^[A-Za-z0-9_-]+$/.test(name)) throw new Error(`${basename(table)}:${i + 1}: bad picture name "${name}"`);
        if (!/^[A-Za-z0-9_-]+\.svg$/.test(file)) throw new Error(`${basename(table)}:${i + 1}: bad file name "${file}"`);
        rows.push({name, file, tex, line: `${basename(table)}:${i + 1}`});
    });
    return rows;
}

function readTable() {
    const rows = [];
    const tables = readdirSync(here).filter((f) => f.endsWith('.tsv')).sort();
    for (const t of tables) rows.push(...readOneTable(join(here, t)));
    const seen = new Set();
    for (const r of rows) {
        for (const key of [`n:${r.name.toLowerCase()}`, `f:${r.file.toLowerCase()}`]) {
            if (seen.has(key)) throw new Error(`${r.line}: duplicate ${key.slice(2)}`);
            seen.add(key);
        }
    }
    return rows;
}

function typesetter() {
    const adaptor = liteAdaptor();
    RegisterHTMLHandler(adaptor);
    const tex = new TeX({packages: AllPackages.filter((p) => p !== 'bussproofs')});
    const svg = new SVG({fontCache: 'none'});
    const doc = mathjax.document('', {InputJax: tex, OutputJax: svg});
    return (source) => {
        const node = doc.convert(source, {display: true, em: EM_PX, ex: EM_PX / 2, containerWidth: 800});
        const out = adaptor.firstChild(node);
        const errors = adaptor.tags(out, 'g').filter((g) => adaptor.getAttribute(g, 'data-mml-node') === 'merror');
        if (errors.length) throw new Error(`TeX error in "${source}": ${adaptor.textContent(errors[0])}`);
        return adaptor.outerHTML(out);
    };
}

// Turns MathJax's inline <svg> into a standalone file that Qt renders as drawn.
function standalone(svg, tex) {
    const vb = /viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"/.exec(svg);
    if (!vb) throw new Error(`no viewBox for "${tex}"`);
    const [x, y, w, h] = vb.slice(1).map(Number);
    // MathJax units are thousandths of an em. Scale to fit inside the margins, then
    // widen the viewBox to the whole canvas around the formula's centre.
    const naturalW = (w / 1000) * EM_PX;
    const naturalH = (h / 1000) * EM_PX;
    const scale = Math.min(1, (CANVAS_W - 2 * MARGIN_PX) / naturalW, (CANVAS_H - 2 * MARGIN_PX) / naturalH);
    const unitsPerPx = 1000 / (EM_PX * scale);
    const vbW = CANVAS_W * unitsPerPx;
    const vbH = CANVAS_H * unitsPerPx;
    const vbX = x - (vbW - w) / 2;
    const vbY = y - (vbH - h) / 2;
    const pxW = CANVAS_W;
    const pxH = CANVAS_H;

    let body = svg.replace(/^<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
    body = body
        .replace(/ data-[a-z-]+="[^"]*"/g, '')
        .replace(/ (?:stroke|fill)="currentColor"/g, '')
        .replace(/<title>[\s\S]*?<\/title>/g, '')
        .replace(/ style="[^"]*"/g, '');
    if (/<use\b|currentColor|<foreignObject/.test(body)) {
        throw new Error(`unexpected markup left for Qt in "${tex}"`);
    }
    const esc = tex.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/--/g, '- -');
    return (
        `<?xml version="1.0" encoding="UTF-8"?>\n` +
        `<!-- ${MARK} from: ${esc} -->\n` +
        `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" ` +
        `width="${pxW}" height="${pxH}" viewBox="${fmt(vbX)} ${fmt(vbY)} ${fmt(vbW)} ${fmt(vbH)}">\n` +
        `<g fill="${INK}" stroke="${INK}" stroke-width="0">${body}</g>\n` +
        `</svg>\n`
    );
}

function fmt(v) {
    return String(Math.round(v * 1000) / 1000);
}

function updateAliases(rows) {
    const block = [BEGIN];
    const width = Math.max(...rows.map((r) => r.name.length)) + 2;
    for (const r of rows) block.push(r.name.padEnd(width) + `pictures/formulas/${r.file}`);
    block.push(END);
    let text = readFileSync(aliases, 'utf8');
    const start = text.indexOf('# begin formulas');
    const end = text.indexOf(END);
    if (start >= 0 && end > start) {
        text = text.slice(0, start) + block.join('\n') + text.slice(end + END.length);
    } else {
        text = text.replace(/\n*$/, '\n\n') + block.join('\n') + '\n';
    }
    writeFileSync(aliases, text);
}

const rows = readTable();
const render = typesetter();
mkdirSync(outDir, {recursive: true});
const wanted = new Set(rows.map((r) => r.file));
for (const r of rows) {
    const svg = standalone(render(r.tex), r.tex);
    writeFileSync(join(outDir, r.file), svg);
    console.log(`${r.name.padEnd(26)} ${r.file}`);
}
// Pictures this script wrote whose rows were removed from the table go too;
// hand-drawn pictures in the folder are left alone.
for (const f of readdirSync(outDir)) {
    if (f.endsWith('.svg') && !wanted.has(f) &&
        readFileSync(join(outDir, f), 'utf8').includes(MARK)) {
        unlinkSync(join(outDir, f));
        console.log(`removed ${f}`);
    }
}
updateAliases(rows);
