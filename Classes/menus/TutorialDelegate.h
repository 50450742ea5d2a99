#pragma once

/// What a layer that hosts the tutorial overlay implements: the overlay reports touches back to
/// its host, which decides each step.
class TutorialDelegate {
public:
    virtual ~TutorialDelegate() = default;
    virtual void progressTutorial() = 0;
    virtual void stopTutorial() = 0;
    virtual void touchTutorial(int chapter, int count) = 0;
    virtual int getTutorialNo() { return tutorialNo; }
    virtual void setTutorialNo(int no) { tutorialNo = no; }
    virtual int getTutorialProgressNo() { return progressNo; }
    virtual void setTutorialProgressNo(int no) { progressNo = no; }

protected:
    int tutorialNo = -1;
    int progressNo = 0;
};
