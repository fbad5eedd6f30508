#!/usr/bin/env bash
# Builds the library and its tests, and runs them.
source "$(dirname "$0")/common.sh"

need libgtest-dev
build_and_test native
