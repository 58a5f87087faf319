#pragma once
// The median by magnitude of a window's list as the tests' reference: the selector the search
// keeps for lists that reach zero magnitudes.
#include "fields/operations/FaultVectors.h"

#include <span>

namespace marovane::test {

// The median by magnitude of the window's vectors, exactly as a largest-first selection sort that
// swaps the first maximum into place orders them (ties included), in O(c log c). Not available
// for an empty list.
CompareVector MedianByMagnitude(std::span<const WindowVector> neighbours);

} // namespace marovane::test
