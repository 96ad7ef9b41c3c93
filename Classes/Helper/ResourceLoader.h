#pragma once
// The queue of a scene's files, read from storage before the scene is shown.

#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Helper/Singleton.h"

/// What the loading screen implements to follow a run of the loader. A delegate that is destroyed takes itself
/// off the loader, so the loader never calls one that is gone.
class ResourceLoaderDelegate {
public:
    /// After each item of a run, with the fraction of the run's items done (0 to 1).
    virtual void resourceLoaderProgressChanged(float progress) = 0;
    /// Once when a run is complete, and when a run finds nothing to do.
    virtual void resourceLoaderLoadFinished() = 0;

protected:
    ~ResourceLoaderDelegate();
};

/// The one queue of texture files, one background-music file and sound-effect files that the asset catalogue
/// fills for the next scene. A run is synchronous: load() reads every queued file in turn on the calling thread,
/// textures first, then the music, then the effects, and reports each item and the completion to the delegate
/// before it returns. The queue keeps the names until the next purge, which takes exactly those files out of the
/// engine's caches. Force-loading records a name and reads it at once, with no run and no report.
///
/// Changing the queue while a run is processing is a programming error (the lists are being walked): it logs the
/// assertion and goes ahead. A file that cannot be read still counts as done.
class ResourceLoader : public engine::RefCounted, public Singleton<ResourceLoader> {
public:
    ResourceLoader() = default;
    ~ResourceLoader() override = default;
    /// Empty queue, no delegate.
    virtual bool init();

    /// Texture file names queued or force-loaded since the last purge, in order; duplicates stand as given.
    virtual const std::vector<std::string>& getTextures() const { return textures_; }
    /// The music file to preload; empty for none.
    virtual std::string getBgm() const { return bgm_; }
    /// Effect file names queued or force-loaded since the last purge, in order.
    virtual const std::vector<std::string>& getSfxs() const { return sfxs_; }
    /// Fraction of the current run's items that are done, 0 to 1.
    virtual float getProgress() const { return progress_; }
    virtual ResourceLoaderDelegate* getDelegate() const { return delegate_; }
    /// Not owned.
    virtual void setDelegate(ResourceLoaderDelegate* delegate) { delegate_ = delegate; }

    /// Queues a texture file.
    void addTexture(std::string name);
    void addTextures(const std::vector<std::string>& names);
    /// Sets the one music file; empty removes the music from the next run.
    void setBGM(std::string name);
    /// Queues an effect file.
    void addSFX(std::string name);
    void addSFXs(const std::vector<std::string>& names);

    /// Reads everything queued and not yet read, reporting to the delegate before it returns.
    void load();
    /// One item of the run is done.
    void loadItemCompleted();
    /// The run's second half: the music, then the effects.
    void loadMusic();
    /// Ends a run.
    void finish();

    /// Takes every file the lists name out of the engine's caches (the music stays loaded, only its name is
    /// forgotten) and empties the queue.
    void purgeAllResources();

    /// Records a texture and reads it at once.
    void forceLoadTexture(std::string name);
    /// Records the music and preloads it at once.
    void forceLoadBGM(std::string name);
    /// Records an effect and preloads it at once.
    void forceLoadSFX(std::string name);

private:
    friend class ResourceLoaderDelegate;
    /// Forgets a delegate that is being destroyed, if it is this loader's.
    void forgetDelegate(const ResourceLoaderDelegate* delegate);
    int itemTotal() const;
    void checkIdle() const;

    std::vector<std::string> textures_;
    std::string bgm_;
    std::vector<std::string> sfxs_;
    float progress_ = 0;
    ResourceLoaderDelegate* delegate_ = nullptr;
    bool processing_ = false;
    int loadedCount_ = 0;
};
