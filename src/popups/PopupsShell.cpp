#include "popups/PopupsShell.h"

#include <memory>

#include "popups/TimeManager.h"
#include "shell/ports/ShellPorts.h"

namespace {

class TimerServices : public TimerPort {
public:
    void AddFreeSetting() override { TimeManager::Instance().AddFreeSetting(); }
    void MissionDaySetting() override { TimeManager::Instance().MissionDaySetting(); }
    void SuperSaleDaySetting() override { TimeManager::Instance().SuperSaleDaySetting(); }
    bool AddFreeCheck() override { return TimeManager::Instance().AddFreeCheck(); }
    bool MissionDayChk() override { return TimeManager::Instance().MissionDayChk(); }
    bool SuperSaleDayChk() override { return TimeManager::Instance().SuperSaleDayChk(); }
    void SetSaleTimer(int type) override { TimeManager::Instance().SetSaleTimer(type); }
};

}  // namespace

void RegisterPopupsWithShell() {
    Port<TimerPort>::Set(std::make_shared<TimerServices>());
}
