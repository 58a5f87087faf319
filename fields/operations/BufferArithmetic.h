#pragma once
// The buffer commands that combine the current field with the buffer field point by point.
// Points are matched by index; the result always replaces the current field.

namespace marovane {

struct Program;

// buffer := current field, with its file path, so a later load of that file is skipped.
void CopyFieldToBuffer(Program& program);
// field := buffer + field
void AddBufferToField(Program& program);
// field := field - buffer
void SubtractBufferFromField(Program& program);
// field := buffer - field; the buffer stays unchanged.
void SubtractFieldFromBuffer(Program& program);
// Field points under masked buffer points become masked.
void UseBufferAsMask(Program& program);

// The four operations above first compare the sizes; a mismatch is logged, sets AbortFile and
// leaves the field unchanged.

} // namespace marovane
