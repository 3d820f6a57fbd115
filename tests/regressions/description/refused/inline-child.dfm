object A: T
  inline B: TFrame
  end
end
