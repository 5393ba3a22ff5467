#!/usr/bin/env bash
# Layering check: every include between rooms of the library must run downwards, along an edge listed
# below, and every include of the library's own headers goes through the vemo/ prefix. Prints each
# include that breaks a rule and fails when there is one. CONTRIBUTING.md explains the rooms.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The rooms each room may include (besides itself).
declare -A ALLOWED=(
  [platform]=""
  [views]="platform"
  [model]="views platform"
  [framework]="model views platform"
  [utils]="framework model views platform"
  [analysis]="utils framework model views platform"
  [dimensions]="analysis utils framework model views platform"
  [constraints]="analysis utils framework model views platform"
  [modifiers]="dimensions constraints analysis utils framework model views platform"
  [redundancy]="modifiers dimensions constraints analysis utils framework model views platform"
  [sketchjson]="model views platform"
  [table]="redundancy modifiers dimensions constraints analysis utils framework model views platform"
  [facade]="table framework utils model views platform"
  [persistence]="facade redundancy modifiers dimensions constraints analysis utils framework model views platform"
  [family]="facade table persistence sketchjson redundancy modifiers dimensions constraints analysis utils framework model views platform family"
)

# Single includes allowed against the room order, each with its reason (see CONTRIBUTING.md).
EXCEPTIONS=(
  # A recipe's settings hold the recipe's own store of algorithm settings by value.
  "src/engine/model/RecipeSettings.h -> src/framework/AlgoSettings.h"
  # A sketch view owns the table of its parameters.
  "src/engine/views/SketchView.cpp -> src/engine/model/Parameter.h"
)

room_of() {   # path relative to the repository root
  case "$1" in
    platform/*) echo platform ;;
    include/vemo/*) echo family ;;
    src/engine/views/*) echo views ;;
    src/engine/model/*) echo model ;;
    src/engine/utils/*) echo utils ;;
    src/engine/*/*) echo unknown ;;
    src/engine/*) echo facade ;;
    src/framework/AlgorithmsInitializer.*) echo table ;;
    src/*/*) local rest=${1#src/}; echo "${rest%%/*}" ;;
    *) echo unknown ;;
  esac
}

target_of() {   # the path an include "vemo/..." names
  case "$1" in
    krge/* | trell/*) echo "platform/$1" ;;
    */*) echo "src/$1" ;;
    *) echo "include/vemo/$1" ;;
  esac
}

failures=0
report() { echo "$1"; failures=$((failures + 1)); }

while IFS= read -r file; do
  from=$(room_of "$file")
  if [[ $from == unknown ]]; then
    report "$file: not in any room"
    continue
  fi
  while IFS= read -r included; do
    [[ -z $included ]] && continue
    if [[ $included != vemo/* ]]; then
      # Private headers of a platform layer are included from their own folder.
      if [[ $file == platform/*/src/* && -f "$(dirname "$file")/$included" ]]; then
        continue
      fi
      report "$file: includes \"$included\" without the vemo/ prefix"
      continue
    fi
    target=$(target_of "${included#vemo/}")
    if [[ ! -f $target ]]; then
      report "$file: includes \"$included\", which is no header of the library"
      continue
    fi
    to=$(room_of "$target")
    [[ $to == "$from" ]] && continue
    if [[ " ${ALLOWED[$from]} " == *" $to "* ]]; then
      continue
    fi
    edge="$file -> $target"
    allowed=0
    for exception in "${EXCEPTIONS[@]}"; do
      [[ $exception == "$edge" ]] && allowed=1
    done
    ((allowed)) || report "$edge: $from may not include $to"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src include platform -name '*.h' -o -name '*.cpp' | sort)

if ((failures)); then
  echo "layering check: $failures include(s) break the room order" >&2
  exit 1
fi
echo "layering check: every include follows the room order"
