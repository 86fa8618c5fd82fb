#!/usr/bin/env bash
# Fetches the pinyin-pro npm package (pinned and checked), whose word lists tell the usual reading of a Chinese word,
# into the cache and prints the tarball's path, or nothing: the build then orders readings without it.
exec "$(dirname "${BASH_SOURCE[0]}")/fetch-npm-package.sh" pinyin-pro 3.29.5 \
  00e9d2961bb0ba2d247ba5090c242ecbf3793473c9f66f0c69af7248dd4616b4 "0.3 MB"
