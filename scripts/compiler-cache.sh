# Compiler cache settings, sourced by setup.sh and fuzz.sh. The cache lives outside the clone, so a fresh clone
# on the same machine rebuilds little; paths are taken relative to the clone, so clones in other folders share it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zendrel/ccache}"
export CCACHE_BASEDIR="$root"
# The debug information's working folder is the only difference between two clones' objects.
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
