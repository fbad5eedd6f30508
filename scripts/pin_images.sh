#!/usr/bin/env bash
# Pins every image that the library produces in tests/pinned_images.txt. Run it when a change to the
# tuning is meant, and commit the listing with the change: its diff shows which images moved.
source "$(dirname "$0")/common.sh"

need libgtest-dev
configure native -DPQ_WARNINGS_AS_ERRORS=ON
cmake --build build/native --target pin_images
build/native/tests/pin_images >tests/pinned_images.txt.new
mv tests/pinned_images.txt.new tests/pinned_images.txt
images=$(grep -v '^#' tests/pinned_images.txt | cut -d' ' -f1 | uniq | wc -l)
echo "Pinned $images images in tests/pinned_images.txt"
