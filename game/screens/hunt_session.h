#pragma once
// GHuntSession: the objects of a hunt as the game drives them between its
// screens: the set-up dialog before a hunt, the hunting map's preparation of
// a new hunt and its turns, the loading window and the area's scene while a
// hunt starts. The game owns one for the whole run.
//
// GNoHuntSession is that of a build without them: the set-up is always
// cancelled and every other call does nothing.

class GHuntSession {
public:
    virtual ~GHuntSession() = default;

    // Shows the set-up dialog modally; its result (1 OK).
    virtual int RunSetup() = 0;
    // Passes a change of the program's activation on to the open set-up.
    virtual void ForwardActivationToSetup(bool active) = 0;
    // The hunter prepares for a new hunt: the hunting map loads the area,
    // resets the hunter and places the animals.
    virtual void PrepareHunter() = 0;
    // One frame of the hunting map; mapShown while the overhead map is up.
    virtual void UpdateHuntingMap(bool mapShown) = 0;

    // The loading window: made, reset and shown; moved on by steps while it
    // is shown; hidden and deleted.
    virtual void ShowLoading() = 0;
    virtual void AdvanceLoading(int steps) = 0;
    virtual void CloseLoading() = 0;
    // Loads the chosen area's scene sprite file (its caller goes on either way).
    virtual bool LoadScene() = 0;
};

class GNoHuntSession : public GHuntSession {
public:
    int RunSetup() override { return 2; }
    void ForwardActivationToSetup(bool) override {}
    void PrepareHunter() override {}
    void UpdateHuntingMap(bool) override {}
    void ShowLoading() override {}
    void AdvanceLoading(int) override {}
    void CloseLoading() override {}
    bool LoadScene() override { return false; }
};
