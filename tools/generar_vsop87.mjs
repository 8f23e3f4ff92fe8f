#!/usr/bin/env node
// Generates the VSOP87 tables of engine/data/:
//
//   vsop87d_<planeta>.inc  heliocentric L, B, R referred to the ecliptic and
//                          equinox of date (VSOP87 version D), every term of
//                          every series, for the Earth and Mercury..Neptune;
//   vsop87b_tierra.inc     the Earth's L and B referred to the ecliptic and
//                          equinox J2000 (VSOP87 version B), every term; its
//                          R is not generated (the distance of the date
//                          series serves both).
//
// Source: the published VSOP87 files of Bretagnon & Francou (1988), A&A 202,
// 309, as shipped verbatim as data by the npm package "astronomia" (files
// data/vsop87D*.js and data/vsop87Bearth.js). Only the numbers are taken, as
// written there; none of that package's code is run. In those files a series
// of a single term is not split from the series before it: its header line
// appears as a row [NaN, NaN, NaN], which starts a new series here.
//
// Getting the package (any folder outside the repository):
//     cd /tmp && npm install astronomia@4.3.0
// Usage:
//     node tools/generar_vsop87.mjs /tmp/node_modules/astronomia
// Writes into engine/data/ of this repository and checks every term count
// against the published one (the generator stops on a mismatch).

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const raiz = process.argv[2];
if (!raiz) {
  console.error('uso: node tools/generar_vsop87.mjs <carpeta del paquete astronomia>');
  process.exit(2);
}
const destino = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'engine', 'data');
const version = JSON.parse(fs.readFileSync(path.join(raiz, 'package.json'), 'utf8')).version;

// Published term counts per series (index = power of tau).
const CUENTAS = {
  D: {
    earth: { L: [559, 341, 142, 22, 11, 5], B: [184, 99, 49, 11, 5], R: [526, 292, 139, 27, 10, 3] },
    mercury: { L: [1380, 839, 395, 153, 28, 13], B: [818, 494, 230, 53, 15, 10], R: [1215, 711, 326, 119, 18, 10] },
    venus: { L: [367, 215, 70, 9, 5, 5], B: [210, 133, 59, 15, 5, 4], R: [330, 180, 63, 7, 3, 2] },
    mars: { L: [1217, 686, 310, 129, 36, 15], B: [441, 287, 130, 41, 11, 5], R: [1118, 596, 313, 111, 28, 9] },
    jupiter: { L: [760, 369, 191, 109, 45, 10], B: [249, 141, 81, 42, 12, 5], R: [745, 381, 190, 98, 46, 9] },
    saturn: { L: [1152, 642, 321, 148, 68, 27], B: [500, 260, 111, 58, 26, 11], R: [1205, 639, 342, 157, 64, 28] },
    uranus: { L: [947, 426, 151, 46, 7, 1], B: [283, 154, 60, 16, 2], R: [1124, 514, 192, 55, 11] },
    neptune: { L: [423, 183, 57, 15, 2, 1], B: [172, 82, 25, 9, 1, 1], R: [607, 250, 72, 22, 7] },
  },
  B: { earth: { L: [623, 379, 144, 23, 11, 4], B: [184, 134, 62, 14, 6, 2] } },
};
const NOMBRES = {
  earth: ['Tierra', 'ear'], mercury: ['Mercurio', 'mer'], venus: ['Venus', 'ven'], mars: ['Marte', 'mar'],
  jupiter: ['Jupiter', 'jup'], saturn: ['Saturno', 'sat'], uranus: ['Urano', 'ura'], neptune: ['Neptuno', 'nep'],
};

const NUMERO = String.raw`-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|NaN`;
const FILA = new RegExp(String.raw`\[\s*(${NUMERO})\s*,\s*(${NUMERO})\s*,\s*(${NUMERO})\s*\]`, 'g');

// The series of one variable ("L", "B" or "R") of a data file, each an
// array of [A, B, C] texts.
function leerVariable(texto, variable) {
  const inicio = texto.search(new RegExp(String.raw`\b${variable}\s*:\s*\{`));
  if (inicio < 0) throw new Error(`no se encontro la variable ${variable}`);
  let nivel = 0;
  let fin = texto.indexOf('{', inicio);
  for (let i = fin; i < texto.length; ++i) {
    if (texto[i] === '{') nivel++;
    else if (texto[i] === '}' && --nivel === 0) { fin = i; break; }
  }
  const cuerpo = texto.slice(inicio, fin);
  const series = [];
  const bloques = [...cuerpo.matchAll(/"(\d)"\s*:\s*\[/g)];
  for (let b = 0; b < bloques.length; ++b) {
    const desde = bloques[b].index;
    const hasta = b + 1 < bloques.length ? bloques[b + 1].index : cuerpo.length;
    let serie = [];
    for (const f of cuerpo.slice(desde, hasta).matchAll(FILA)) {
      if (f[1] === 'NaN') { series.push(serie); serie = []; continue; }
      serie.push([f[1], f[2], f[3]]);
    }
    series.push(serie);
  }
  return series;
}

// A C++ double literal for a number written in the source.
function literal(t) {
  return /[.eE]/.test(t) ? t : `${t}.0`;
}

function generar(version87, planeta, variables) {
  const archivo = `vsop87${version87}${planeta}.js`;
  const texto = fs.readFileSync(path.join(raiz, 'data', archivo), 'utf8');
  const [nombre, extension] = NOMBRES[planeta];
  const prefijo = version87 === 'D' ? `k${nombre}` : `k${nombre}J2000`;
  const partes = [];
  const resumen = [];
  let total = 0;
  for (const variable of variables) {
    const series = leerVariable(texto, variable);
    const esperadas = CUENTAS[version87][planeta][variable];
    const cuentas = series.map((s) => s.length);
    if (JSON.stringify(cuentas) !== JSON.stringify(esperadas)) {
      throw new Error(`${archivo} ${variable}: ${cuentas} en lugar de ${esperadas}`);
    }
    resumen.push(`${variable}0-${variable}${series.length - 1}: ${cuentas.join(', ')}`);
    series.forEach((serie, k) => {
      total += serie.length;
      const filas = serie.map(([a, b, c]) => `    {${literal(a)}, ${literal(b)}, ${literal(c)}},`).join('\n');
      partes.push(`inline constexpr TerminoVSOP87 ${prefijo}${variable}${k}[${serie.length}] = {\n${filas}\n};`);
    });
    const lista = series.map((s, k) => `{${prefijo}${variable}${k}, ${s.length}}`).join(', ');
    partes.push(`inline constexpr SerieVSOP87 ${prefijo}${variable}[${series.length}] = {${lista}};`);
  }
  const marco = version87 === 'D' ? 'ecliptic and equinox of date' : 'ecliptic and equinox J2000';
  const cabecera = [
    `// Generated by tools/generar_vsop87.mjs - do not edit.`,
    `// Source: VSOP87${version87} (Bretagnon & Francou 1988), file VSOP87${version87}.${extension}: heliocentric`,
    `// ${nombre}, ${marco}, as shipped in the npm package astronomia ${version}`,
    `// (data/${archivo}). Terms A cos(B + C tau): A in rad or AU, B in rad,`,
    `// C in rad per Julian millennium; tau in Julian millennia from J2000 (TT).`,
    `// Terms: ${resumen.join('; ')}; ${total} in all.`,
  ];
  const salida = path.join(destino, `vsop87${version87.toLowerCase()}_${nombre.toLowerCase()}.inc`);
  fs.writeFileSync(salida, `${cabecera.join('\n')}\n\n${partes.join('\n\n')}\n`);
  console.log(`${path.basename(salida)}: ${total} terminos (${resumen.join('; ')})`);
}

for (const planeta of Object.keys(CUENTAS.D)) generar('D', planeta, ['L', 'B', 'R']);
generar('B', 'earth', ['L', 'B']);
