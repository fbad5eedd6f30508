#!/usr/bin/env bash
# Builds the library and shows one request: scripts/example.sh VARIANT USE_CASE
source "$(dirname "$0")/common.sh"

configure example -DBUILD_TESTING=OFF
cmake --build build/example
build/example/examples/show_tuning "$@"
