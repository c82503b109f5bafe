"""FrameData: the Python-side layer over the MvStudio queries of this area; it adds nothing at import time."""

import MvStudio  # noqa: F401
