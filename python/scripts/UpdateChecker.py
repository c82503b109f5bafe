"""The update check. This build never looks on the network: there is
never an update to report."""


def checkForUpdates(*args, **kwargs):
    """Reports that no update is available."""
    return False
