// Builds a message from the installed headers, flattens it into a property bag
// and checks what the bag holds. The program is a host: it exports the
// script-engine functions, which this one never needs to call.
#include "Messages/CommonMessages/TarselMessageCommonShutdownSync.h"
#include "Messages/framework/MessageInfo.h"

#include <cstdio>

void qwNull(zkMachineRecord*, zkSlotRecord*) {}
void qwInteger(zkMachineRecord*, zkSlotRecord*, long) {}
void qwNumber(zkMachineRecord*, zkSlotRecord*, double) {}
void qwBoolean(zkMachineRecord*, zkSlotRecord*, int) {}
void qwString(zkMachineRecord*, zkSlotRecord*, const char*) {}
long qwToInteger(zkMachineRecord*, zkSlotRecord*) { return 0; }
double qwToNumber(zkMachineRecord*, zkSlotRecord*) { return 0; }
char qwToBoolean(zkMachineRecord*, zkSlotRecord*) { return 0; }
const char* qwToString(zkMachineRecord*, zkSlotRecord*) { return ""; }
void qwVars(zkMachineRecord*, long) {}
long qwCheckVar(zkMachineRecord*, long index) { return index; }
void qwOverflow(zkMachineRecord*, long, const char*, long) {}
zkIndex qwID(zkMachineRecord*, const char*) { return 0; }
void qwNewID(zkMachineRecord*, zkIndex) {}
void qwGetID(zkMachineRecord*, zkIndex) {}
void qwSetID(zkMachineRecord*, zkIndex) {}
void qwNewInstanceOf(zkMachineRecord*) {}
void qwRemember(zkMachineRecord*, zkSlotRecord*) {}
void qwForget(zkMachineRecord*, zkSlotRecord*) {}

int main()
{
    CTarselMessageCommonShutdownSync request;
    Tarsel::CMessageInfo bag;
    std::string name;
    if (request.GetMessageInfo(bag, name) != S_OK || name != "CTarselMessageCommonShutdownSync") return 1;
    long type = 0;
    if (bag.ReadLongValue(0, type) != S_OK || type != -1) return 2;
    for (long i = 0; i < bag.m_lCount; ++i) {
        for (long k = 0; k < bag.m_pEntries[i].count; ++k) VariantClear(&bag.m_pEntries[i].values[k]);
        CoTaskMemFree(bag.m_pEntries[i].values);
    }
    CoTaskMemFree(bag.m_pEntries);
    std::puts("consumer: ok");
    return 0;
}
