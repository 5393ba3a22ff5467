#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./scripts/build.sh run    install missing packages, build, run the example host
#   ./scripts/build.sh test   install missing packages, build with sanitizers, run every test
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 4)"
PACKAGES=(cmake ninja-build g++ ccache libboost-dev libboost-serialization-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev locales)

install_missing_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

generator_args() {
  if command -v ninja >/dev/null 2>&1; then echo "-G Ninja"; fi
}

configure_and_build() {   # dir, extra cmake args...
  local dir="$1"; shift
  # shellcheck disable=SC2046
  cmake -S "$ROOT" -B "$dir" $(generator_args) "$@"
  cmake --build "$dir" --parallel "$JOBS"
}

run_main() {
  install_missing_packages
  configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release \
    -DVEMO_BUILD_TESTS=OFF -DVEMO_BUILD_BENCHMARKS=OFF
  "$ROOT/build/release/examples/vemo_example_host" "$@"
}

run_tests() {
  install_missing_packages
  # The room order of the sources first: it needs no build.
  "$ROOT/scripts/check_layers.sh"
  # Every test under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
  configure_and_build "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug \
    -DVEMO_SANITIZE=address,undefined -DVEMO_WERROR=ON -DVEMO_BUILD_BENCHMARKS=OFF
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # A locale with a decimal comma, compiled into the build tree (no root needed), so that the test of
  # settings text under such a locale runs instead of being skipped.
  mkdir -p "$ROOT/build/locale"
  localedef -i de_DE -f UTF-8 "$ROOT/build/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
  if [[ -d "$ROOT/build/locale/de_DE.UTF-8" ]]; then
    export LOCPATH="$ROOT/build/locale"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp"
  fi
  ctest --test-dir "$ROOT/build/asan" --output-on-failure --parallel "$JOBS"

  # Interrupting a run from another thread, under ThreadSanitizer.
  cmake -S "$ROOT" -B "$ROOT/build/tsan" $(generator_args) -DCMAKE_BUILD_TYPE=Debug \
    -DVEMO_SANITIZE=thread -DVEMO_WERROR=ON -DVEMO_BUILD_BENCHMARKS=OFF -DVEMO_BUILD_EXAMPLES=OFF
  cmake --build "$ROOT/build/tsan" --parallel "$JOBS" --target vemo_engine_EngineInterrupt_isolated_test \
    vemo_framework_AutoDimensionAlgoManagerConcurrentRuns_isolated_test
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
    "$ROOT/build/tsan/tests/vemo_engine_EngineInterrupt_isolated_test"
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
    "$ROOT/build/tsan/tests/vemo_framework_AutoDimensionAlgoManagerConcurrentRuns_isolated_test"

  # The JSON sketch reader and the three loaders of saved engine states under libFuzzer for a bounded time,
  # when clang is there.
  if command -v clang++ >/dev/null 2>&1; then
    cmake -S "$ROOT" -B "$ROOT/build/fuzz" $(generator_args) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVEMO_BUILD_FUZZERS=ON -DVEMO_BUILD_TESTS=OFF \
      -DVEMO_BUILD_BENCHMARKS=OFF -DVEMO_BUILD_EXAMPLES=OFF
    cmake --build "$ROOT/build/fuzz" --parallel "$JOBS" --target JsonToViewConverter_fuzz \
      EngineDeserializerText_fuzz EngineDeserializerBinary_fuzz EngineDeserializerXml_fuzz
    local corpus
    corpus="$(mktemp -d)"
    (cd "$corpus" && "$ROOT/build/fuzz/fuzz/JsonToViewConverter_fuzz" -dict="$ROOT/fuzz/json.dict" \
      -max_total_time="${VEMO_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus" "$ROOT/fuzz/corpus/json")
    rm -rf "$corpus"
    local form
    for form in Text Binary Xml; do
      corpus="$(mktemp -d)"
      (cd "$corpus" && "$ROOT/build/fuzz/fuzz/EngineDeserializer${form}_fuzz" \
        -max_total_time="${VEMO_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus" "$ROOT/fuzz/corpus/${form,,}")
      rm -rf "$corpus"
    done
  else
    echo "clang++ not found: the fuzzer runs are skipped"
  fi

  # The benchmarks are built (not run) in Release so they cannot rot.
  configure_and_build "$ROOT/build/bench" -DCMAKE_BUILD_TYPE=Release \
    -DVEMO_BUILD_TESTS=OFF -DVEMO_WERROR=ON
}

case "${1:-}" in
  run)  shift; run_main "$@" ;;
  test) shift; run_tests "$@" ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
