# Shared by scripts/run and scripts/test: sourced, not run.

# The repository's root, whatever folder a script is started from.
TARVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc)}  # a caller may ask for fewer

# Configures and builds build/: gcc, Ninja, RelWithDebInfo, the whole project.
# Both scripts pass the same settings so that neither makes the other start afresh.
build_main() {
  cmake -S "$TARVO_ROOT" -B "$TARVO_ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DTARVO_WERROR=ON &&
    cmake --build "$TARVO_ROOT/build" -j"$JOBS"
}
