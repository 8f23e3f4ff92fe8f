#!/usr/bin/env bash
# Regenerates database/data/atlas_ciudades.tsv from the pinned npm packages
# of paquetes.txt and the system's tz tables (run by hand when the sources
# are updated; the build uses the committed table and needs neither the
# network nor Node.js).
#
#   cmake --build build --target generar_atlas
#   tools/atlas/generar_atlas.sh [path/to/generar_atlas]
#
# Every tarball is checked against its integrity hash before it is opened,
# and no package script is ever run (npm pack only downloads).
set -euo pipefail

aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
generador="${1:-$raiz/build/tools/atlas/generar_atlas}"
if [ ! -x "$generador" ]; then
  echo "No se encuentra el generador $generador: cmake --build build --target generar_atlas" >&2
  exit 1
fi
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT

while IFS=$'\t' read -r nombre version integridad; do
  case "$nombre" in ''|'#'*) continue ;; esac
  (cd "$trabajo" && npm pack --silent "$nombre@$version" > nombre_tgz)
  tgz="$trabajo/$(cat "$trabajo/nombre_tgz")"
  calculada="sha512-$(openssl dgst -sha512 -binary "$tgz" | base64 -w0)"
  if [ "$calculada" != "$integridad" ]; then
    echo "Integridad distinta para $nombre@$version: $calculada" >&2
    exit 1
  fi
  destino="$trabajo/paquetes/$nombre"
  mkdir -p "$destino"
  tar xzf "$tgz" -C "$destino" --strip-components=1
done < "$aqui/paquetes.txt"

"$generador" "$trabajo/paquetes" "$aqui/paquetes.txt" /usr/share/zoneinfo > "$trabajo/atlas_ciudades.tsv"
mv "$trabajo/atlas_ciudades.tsv" "$raiz/database/data/atlas_ciudades.tsv"
ls -l "$raiz/database/data/atlas_ciudades.tsv"
