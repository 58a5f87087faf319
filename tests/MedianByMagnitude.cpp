/*
 * Builds a new MedianSelector for each call and returns its selection unchanged.
 */
#include "tests/MedianByMagnitude.h"

#include "fields/median/MedianSelector.h"

namespace marovane::test {

CompareVector MedianByMagnitude(std::span<const WindowVector> neighbours) {
    return MedianSelector().select(neighbours);
}

} // namespace marovane::test
