// The host program's script engine, as the message library sees it: the machine
// record, the 16-byte value slot and the functions the host exports. The message
// library leaves these functions undefined and binds to them when it is loaded
// into a process that exports them (the host program, or a test executable that
// links this engine with exported symbols).
#pragma once

#include <cstdint>

// One engine value. Trivially copyable; the library copies slots as plain data.
struct zkSlotRecord {
    std::int32_t kind;  // one of zkKind
    std::int32_t flag;  // engine-private
    union {
        long integer;
        double number;
        bool boolean;
        void* reference;  // string, object or array owned by the engine
    } value;
};
static_assert(sizeof(zkSlotRecord) == 16, "an engine slot is 16 bytes");

enum zkKind : std::int32_t {
    zkUndefinedKind = 0,
    zkNullKind,
    zkBooleanKind,
    zkIntegerKind,
    zkNumberKind,
    zkStringKind,
    zkReferenceKind,  // object or array
};

// The most elements an array of this engine holds. An array's "length" is at
// most this: setting a longer one, or an element at this index or beyond, is
// refused. A "length" beyond it therefore belongs to no array.
inline constexpr long zkMaxArrayLength = 1L << 24;

// Identifier of a property: names map to negative identifiers (qwID); a
// non-negative identifier is an array element index.
typedef long zkIndex;

// The machine, as far as callers use it. Words are pointer-sized here.
struct zkMachineRecord {
    zkSlotRecord* stack;        // word 0: top of the value stack; a push lowers it by one slot
    zkSlotRecord* stackBottom;  // word 1: lowest usable slot
    zkSlotRecord* stackTop;     // word 2: upper end; global object at [-1], Array prototype at [-10]
    void* reserved3;            // word 3
    zkSlotRecord* frame;        // word 4: frame pointer; variable i is frame[-(i + 2)]
    void* reserved5;            // word 5
    void* reserved6;            // word 6
    zkSlotRecord scratch;       // from word 7: receives a property's value before conversion
    void* engine;               // engine-private state
};

extern "C" {
void qwNull(zkMachineRecord* the, zkSlotRecord* slot);
void qwInteger(zkMachineRecord* the, zkSlotRecord* slot, long value);
void qwNumber(zkMachineRecord* the, zkSlotRecord* slot, double value);
void qwBoolean(zkMachineRecord* the, zkSlotRecord* slot, int value);
void qwString(zkMachineRecord* the, zkSlotRecord* slot, const char* text);

long qwToInteger(zkMachineRecord* the, zkSlotRecord* slot);
double qwToNumber(zkMachineRecord* the, zkSlotRecord* slot);
char qwToBoolean(zkMachineRecord* the, zkSlotRecord* slot);
const char* qwToString(zkMachineRecord* the, zkSlotRecord* slot);

void qwVars(zkMachineRecord* the, long count);
long qwCheckVar(zkMachineRecord* the, long index);
void qwOverflow(zkMachineRecord* the, long minusCount, const char* file, long line);

zkIndex qwID(zkMachineRecord* the, const char* name);
void qwNewID(zkMachineRecord* the, zkIndex id);
void qwGetID(zkMachineRecord* the, zkIndex id);
void qwSetID(zkMachineRecord* the, zkIndex id);
void qwNewInstanceOf(zkMachineRecord* the);

void qwRemember(zkMachineRecord* the, zkSlotRecord* slot);
void qwForget(zkMachineRecord* the, zkSlotRecord* slot);
}

// Stack helpers as the engine's callers use them.
inline void zkPush(zkMachineRecord* the, const zkSlotRecord& slot) { *--the->stack = slot; }
inline zkSlotRecord zkPop(zkMachineRecord* the) { return *the->stack++; }
inline zkSlotRecord& zkVar(zkMachineRecord* the, long i) { return the->frame[-(qwCheckVar(the, i) + 2)]; }
inline zkSlotRecord& zkGlobal(zkMachineRecord* the) { return the->stackTop[-1]; }
inline zkSlotRecord& zkArrayPrototype(zkMachineRecord* the) { return the->stackTop[-10]; }
