// Writes the listing that pins every image to standard output; scripts/pin_images.sh keeps it in
// tests/pinned_images.txt.
#include <cstdio>

#include "tests/support/pins.h"

int main() {
  const std::string listing = pq::test::pin_listing();
  const bool written = std::fwrite(listing.data(), 1, listing.size(), stdout) == listing.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
