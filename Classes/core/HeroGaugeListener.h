#pragma once

/// The battle HUD's hero gauges, as the hero's stat changes move them.
class HeroGaugeListener {
public:
    /// HP gauge to `fraction` (0-1); `loss` asks for the HP-loss particle at the gauge's new end.
    virtual void setHpGauge(float fraction, bool loss) = 0;
    virtual void setSpGauge(float fraction) = 0;

protected:
    ~HeroGaugeListener() = default;
};
