#include "editor/ChooserNodes.h"

namespace marovane {

namespace {

// Within "Datei" the comment stands before saving, within "Buffer" loading a file before
// copying the current field, and the vortex-centre search after the submenus of
// "Berechnungen".
constexpr ChooserNode Nodes[] = {
    {10000, 0},     {10002, 10000}, {10001, 10000}, {10100, 10000}, {10101, 10100}, {10102, 10100},
    {10103, 10100}, {10104, 10100}, {10200, 10000}, {10201, 10200}, {10202, 10200}, {10300, 10000},
    {10301, 10300}, {10302, 10300}, {20000, 0},     {20002, 20000}, {20001, 20000}, {20003, 20000},
    {20004, 20000}, {20005, 20000}, {20006, 20000}, {30000, 0},     {30001, 30000}, {30002, 30000},
    {30003, 30000}, {40000, 0},     {40001, 40000}, {40100, 40000}, {40101, 40100}, {40102, 40100},
    {40103, 40100}, {40104, 40100}, {40105, 40100}, {40200, 40000}, {40201, 40200}, {40202, 40200},
    {40002, 40000}, {50000, 0},     {50001, 50000}, {50002, 50000}, {50003, 50000}, {50004, 50000},
    {50005, 50000}, {50006, 50000}, {50100, 50000}, {50101, 50100}, {50102, 50100}, {50103, 50100},
    {50104, 50100}, {50105, 50100}, {50106, 50100}, {60000, 0},     {60001, 60000},
};

} // namespace

std::span<const ChooserNode> ChooserNodes() {
    return Nodes;
}

std::string ChooserKey(std::int32_t id) {
    return "K" + std::to_string(id);
}

} // namespace marovane
