/*
 * Lets a test play the user of the parameter windows without opening one. The test fills the
 * answer queues before it runs the code, and afterwards reads the recorded presets and names.
 * Queues and records are kept per window, so answers for one window cannot be used up by another.
 * Nothing here clears them, so what one scenario leaves behind is still there for the next.
 */
#pragma once
// The editor's windows for tests: every call is recorded with its preset and answered from a
// queue; an empty queue answers Cancel.
#include "editor/ParameterDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace marovane::test {

class ScriptedParameterDialogs : public ParameterDialogs {
  public:
    // A queued std::nullopt scripts a Cancel that comes before further real answers.
    std::deque<std::optional<std::string>> chooserAnswers;
    std::deque<std::optional<PrefixPostfixTexts>> prefixPostfixAnswers;
    std::deque<std::optional<FaultVectorSettings>> faultVectorAnswers;
    std::deque<std::optional<MirrorSettings>> mirrorAnswers;
    std::deque<std::optional<TrafoTexts>> trafoAnswers;
    std::deque<std::optional<VectorComponents>> vectorAnswers;

    // The chooser takes no preset, so its calls are only counted.
    int chooserShows = 0;
    std::vector<PrefixPostfixTexts> prefixPostfixPresets;
    std::vector<std::optional<FaultVectorSettings>> faultVectorPresets;
    std::vector<std::optional<MirrorSettings>> mirrorPresets;
    std::vector<std::optional<TrafoTexts>> trafoPresets;
    struct VectorCall {
        std::string caption;
        VectorComponents preset;
    };
    std::vector<VectorCall> vectorCalls;

    // Every dialog shown, by name, in order.
    std::vector<std::string> shown;

    std::optional<std::string> ChooseMacroEvent() override;
    std::optional<PrefixPostfixTexts> PrefixPostfix(const PrefixPostfixTexts& preset) override;
    std::optional<FaultVectorSettings>
    FaultVectors(const std::optional<FaultVectorSettings>& preset) override;
    std::optional<MirrorSettings>
    MirrorOptions(const std::optional<MirrorSettings>& preset) override;
    std::optional<TrafoTexts> XYTrafo(const std::optional<TrafoTexts>& preset) override;
    std::optional<VectorComponents> EditVector(const std::string& caption,
                                               const VectorComponents& preset) override;
};

} // namespace marovane::test
